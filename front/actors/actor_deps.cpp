/*
 * Gives the table of replaceable services its working defaults and holds the data those defaults
 * need, a counter of ids and a list of killed actors. actorDeps() returns one shared table, built
 * with the defaults on first use, and later set calls replace single entries. Entries that get no
 * default here fail when called until something fills them. The reset hook restores both the data
 * and the table, so any wiring must be done again afterwards.
 */
#include "actors/actor_deps.h"

#include <cmath>

#include "actors/death_condition.h"
#include "combat/battle_sound_queue.h"
#include "core/global_reset.h"
#include "core/numbers.h"

namespace actors {

namespace {
struct ModuleState {
  int32_t nextId = 1;
  std::vector<std::shared_ptr<Actor>> killed;
};
// A static inside the function is built at the first call, so it is ready even for code that runs
// during static initialisation.
ModuleState& state() {
  static ModuleState s;
  return s;
}
}  // namespace

ActorDeps::ActorDeps() {
  // The default asks state() at each call and keeps no copy, so after a reset the ids start again
  // from 1.
  getNewID.set([] { return state().nextId++; });
  debugAdd.set([](const std::string&) {});
  monsterTemplate.set([](MonsterType) { return std::shared_ptr<MonsterTemplate>(); });
  encounter.set([]() -> combat::Encounter* { return nullptr; });
  spellTracker.set([]() -> magic::SpellTracker* { return nullptr; });
  currentDungeon.set([] { return std::shared_ptr<dungeon::Dungeon>(); });
  dungeonFloor.set([](int32_t) { return std::shared_ptr<dungeon::Dungeon>(); });
  today.set([] { return std::optional<core::GameDate>(); });
  createAbility.set([](AbilityId, const std::shared_ptr<Actor>&) { return std::shared_ptr<magic::AbilityMold>(); });
  createRacialAbility.set([](AbilityId, MonsterType) { return std::shared_ptr<magic::AbilityMold>(); });
  setDeathDetails.set([](const std::shared_ptr<Actor>& killer, const std::shared_ptr<Actor>& victim,
                         const std::shared_ptr<Part>& part, const std::shared_ptr<magic::AbilityMold>& spell,
                         combat::Encounter*) {
    // A null victim records nothing. The encounter argument is not used by this default.
    if (victim) recordDeath(killer, *victim, part, spell);
  });
  lastActorsKilled.set([]() -> std::vector<std::shared_ptr<Actor>>& { return state().killed; });
  // Halves round up, as the page rounds.
  getDamage.set([](double amount) { return core::formatNumber(std::floor(amount + 0.5)); });
  addScore.set([](const Actor&, const Actor&) {});
  enqueueSound.set([](const std::string& cue, double delayMs, std::optional<double> sizePitch) {
    combat::battleSoundQueue().enqueueSound(cue, delayMs, sizePitch);
  });
  playSounds.set([] { core::detach(combat::battleSoundQueue().play()); });
  unlockedListContainsJob.set([](JobType) { return true; });
}

namespace {
ActorDeps& table() {
  static ActorDeps t;
  return t;
}
// Assigning over the objects keeps their addresses, so a reference obtained from actorDeps() still
// points at the table after a reset.
const core::ResetHook kReset([] {
  state() = ModuleState();
  table() = ActorDeps();
});
}  // namespace

ActorDeps& actorDeps() { return table(); }

}  // namespace actors
