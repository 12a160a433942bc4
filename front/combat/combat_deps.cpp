/*
 * Holds the one table of replaceable functions through which battle code reaches the rest of the
 * game. A new table starts with defaults for some entries; configureCombatDeps then lays a
 * caller's wired entries over it, and may be called several times with partial tables. Entries
 * without a default must be wired before use. A global reset brings back a freshly constructed
 * table.
 */
#include "combat/combat_deps.h"

#include "audio/sound_engine.h"
#include "combat/battle_sound_queue.h"
#include "core/global_reset.h"
#include "core/task.h"
#include "speech/speech_manager.h"
#include "text/text.h"

namespace combat {
namespace {

// Takes the cue by value: the task is detached, so it can outlive the string its caller passed
// while it waits for speech to end.
core::Task<void> cueWhenQuiet(std::string cue) {
  co_await speech::speechManager().idle();
  audio::soundEngine().play(cue);
}

CombatDeps& table() {
  static CombatDeps t;
  return t;
}
const core::ResetHook kReset([] { table() = CombatDeps{}; });

// Copies an entry only if the caller wired it. The incoming table is a CombatDeps too and so has
// defaults of its own; without the byDefault test these would overwrite entries wired by an
// earlier call.
template <typename E>
void merge(E& into, const E& from) {
  if (from.wired() && !from.byDefault) into = from;
}

}  // namespace

CombatDeps::CombatDeps() {
  debug.setDefault([](const std::string&) {});
  staticEffectActiveOnActor.setDefault([](SpellEffectType, const actors::Actor*) { return false; });
  dungeonCacheAdd.setDefault([](const std::shared_ptr<dungeon::Dungeon>&, const ItemPtr&) {});
  // The default speaks the line as given and ignores the parameters.
  speakNoAsync.setDefault([](const std::string& line, const text::Params&) { speech::speechManager().speakBlocking(line); });
  playCue.setDefault([](const std::string& cue) { core::detach(cueWhenQuiet(cue)); });
  soundManagerPlay.setDefault([] { core::detach(battleSoundQueue().play()); });
  autoSaveRate.setDefault([] { return 0.0; });
  townPortalKey.setDefault([] { return std::string("F1"); });
}

CombatDeps& combatDeps() { return table(); }

void configureCombatDeps(const CombatDeps& e) {
  // Merging goes entry by entry: a table that wires only playCue leaves an earlier getPlayer in
  // place. A new member needs its own line here, or a configured value for it is dropped.
  CombatDeps& t = table();
  merge(t.debug, e.debug);
  merge(t.monsterTemplate, e.monsterTemplate);
  merge(t.getOpposingElement, e.getOpposingElement);
  merge(t.staticEffectActiveOnActor, e.staticEffectActiveOnActor);
  merge(t.asMagicMold, e.asMagicMold);
  merge(t.asItem, e.asItem);
  merge(t.allAbilities, e.allAbilities);
  merge(t.getBestRangeAbility, e.getBestRangeAbility);
  merge(t.getRandomAbility, e.getRandomAbility);
  merge(t.newPart, e.newPart);
  merge(t.newItem, e.newItem);
  merge(t.globalSpellTracker, e.globalSpellTracker);
  merge(t.dungeonCacheAdd, e.dungeonCacheAdd);
  merge(t.sortActorsByType, e.sortActorsByType);
  merge(t.speakNoAsync, e.speakNoAsync);
  merge(t.playCue, e.playCue);
  merge(t.soundManagerPlay, e.soundManagerPlay);
  // A plain assignment without the wired test, so the value from the latest call stands.
  t.fadeQuick = e.fadeQuick;
  merge(t.jobName, e.jobName);
  merge(t.jobSkills, e.jobSkills);
  merge(t.getPlayer, e.getPlayer);
  merge(t.playerInventory, e.playerInventory);
  merge(t.playerLocationInventory, e.playerLocationInventory);
  merge(t.playerItemRemove, e.playerItemRemove);
  merge(t.playerItemAdd, e.playerItemAdd);
  merge(t.dropItem, e.dropItem);
  merge(t.keyItemUnlockable, e.keyItemUnlockable);
  merge(t.autoSaveRate, e.autoSaveRate);
  merge(t.experienceNeededForLevel, e.experienceNeededForLevel);
  merge(t.mainTheme, e.mainTheme);
  merge(t.musicFinal, e.musicFinal);
  merge(t.townPortalKey, e.townPortalKey);
  const CombatDeps::Factory& f = e.factory;
  CombatDeps::Factory& g = t.factory;
  merge(g.newActor, f.newActor);
  merge(g.newActorFromTemplate, f.newActorFromTemplate);
  merge(g.newJob, f.newJob);
  merge(g.newEventSound, f.newEventSound);
  merge(g.humanoidBody, f.humanoidBody);
  merge(g.newRacialAbility, f.newRacialAbility);
  merge(g.newCombineAbility, f.newCombineAbility);
  merge(g.newCondition, f.newCondition);
  merge(g.newItemPerk, f.newItemPerk);
  merge(g.makeWeapon, f.makeWeapon);
  merge(g.makeArmor, f.makeArmor);
  merge(g.today, f.today);
}

}  // namespace combat
