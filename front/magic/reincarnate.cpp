// Reincarnate: a dead friend back from its corpse in the body of another
// species, once in its life.
#include <algorithm>

#include "actors/actor.h"
#include "actors/monster_template.h"
#include "actors/player.h"
#include "actors/undeath.h"
#include "combat/combatant.h"
#include "combat/encounter.h"
#include "core/random.h"
#include "items/inventory.h"
#include "items/item.h"
#include "magic/change_race.h"
#include "magic/magic_deps.h"
#include "magic/spell_cues.h"
#include "magic/utility_spells.h"
#include "speech/speech_manager.h"
#include "text/text.h"

namespace magic {
namespace {

// Strips spaces from both ends only. A name made up entirely of spaces, or an empty one, gives an
// empty string, because substr must not be called with npos as its start.
std::string trimmedName(const actors::Actor& a) {
  std::string n = a.name();
  const auto first = n.find_first_not_of(' ');
  const auto last = n.find_last_not_of(' ');
  return first == std::string::npos ? std::string() : n.substr(first, last - first + 1);
}

// The target's corpse on the ground here or in the party's pack.
ItemPtr corpseOf(const ActorPtr& target) {
  MagicDeps& deps = magicDeps();
  // The ground is listed before the pack, so a corpse lying here is found first when both places
  // hold one. An unwired service merely drops its place from the search.
  std::vector<std::shared_ptr<items::Inventory>> places;
  if (deps.getPlayerLocationInventory.wired()) places.push_back(deps.getPlayerLocationInventory());
  if (deps.getPlayer.wired() && deps.playerInventory.wired())
    if (auto player = deps.getPlayer()) places.push_back(deps.playerInventory(player));
  for (const auto& inv : places) {
    if (!inv) continue;
    // The owner is matched as the same actor object, not by name, so two creatures with one name
    // are not confused.
    for (const auto& item : inv->items)
      if (item && item->type == ItemType::Corpse && item->corpseOwner == target) return item;
  }
  return nullptr;
}

}  // namespace

bool MagicReincarnate::shouldNotBeUsed(combat::Encounter* context) {
  if (checkStandardSpellFailures(context)) return true;
  auto who = caster.lock();
  if (!context || !who) return true;
  MagicDeps& deps = magicDeps();
  // Only the ground is considered when choosing a target in battle; a corpse in the pack counts
  // for cast but not here.
  auto here = deps.getPlayerLocationInventory.wired() ? deps.getPlayerLocationInventory() : nullptr;
  if (!here) return true;
  ActorList candidates;
  for (const auto& f : context->getMyFriendsList(*who)) {
    if (!f || !f->dead || f->reincarnated || f->isClone || f->isPhantom) continue;
    // An undead friend qualifies only when heroBones accepts it, the same exception cast makes.
    if (f->undead != UndeadType::None && !actors::heroBones(*f)) continue;
    // Once per corpse of theirs lying here.
    for (const auto& item : here->items)
      if (item && item->type == ItemType::Corpse && item->corpseOwner == f) candidates.push_back(f);
  }
  if (candidates.empty()) return true;
  preferredTarget = *core::pick(candidates);
  return false;
}

CastResult MagicReincarnate::cast(const CastAttributes& a) {
  // Once set, the flag stays set on this spell object, whatever later attributes say.
  castFromScroll = castFromScroll || a.castFromScroll;
  const auto* pointed = std::get_if<ActorPtr>(&a.target);
  ActorPtr target = pointed ? *pointed : nullptr;
  // A scroll skips castOn and its checks and needs only an actor as target. Past this branch
  // target is not null on either path, and the tests below rely on that.
  if (castFromScroll) {
    if (!target) return {false, text::text("magic.nothingHappens")};
  } else {
    if (a.caster) caster = a.caster;
    CastResult can = castOn(a.target);
    if (!can.spellCast) return can;
    if (!target) return {false, text::text("magic.objectTypeMismatch")};
  }
  if (a.caster) caster = a.caster;
  auto who = caster.lock();
  if (target->undead != UndeadType::None && !actors::heroBones(*target))
    return {false, text::text("magic.spells.reincarnate.undead", {{"name", trimmedName(*target)}})};
  if (target->reincarnated)
    return {false, text::text("magic.spells.reincarnate.soulShattered", {{"name", target->name()}})};
  if (target->isPhantom) return {false, text::text("magic.spells.reincarnate.illusion")};
  if (target == who) return {false, text::text("magic.spells.reincarnate.paradox")};
  // The corpse is looked for before the living test, so a living target without one hears
  // noCorpse, and only a living target whose corpse exists reaches the curious line.
  ItemPtr corpse = corpseOf(target);
  if (!corpse) return {false, text::text("magic.spells.reincarnate.noCorpse", {{"name", target->name()}})};
  if (!target->dead) {
    speech::speechManager().speak(text::text("magic.spells.reincarnate.curious", {{"name", target->name()}}));
    return {false, text::text("magic.spells.reincarnate.living")};
  }
  double r = core::randomFloat();
  const std::vector<MonsterType> species = speciesForChange(r, false);
  // With data where no species qualifies there is no body to return to.
  if (species.empty()) return {false, text::text("magic.nothingHappens")};
  // The cost is taken after the last refusal, so a cast that fails above leaves the caster's mana
  // alone.
  if (!castFromScroll && who) who->mp -= mpCost;
  targets = target;
  playSpellCue(soundCue, soundDelay);
  // Worn and wielded items are gathered first and removed in a second loop, so that removing one
  // does not change the slots still being read. Weapons flagged bodyItem are part of the body and
  // stay out of the list.
  ItemList taken;
  for (const auto& p : target->body) {
    if (p->wearing && p->worn) taken.push_back(p->worn);
    if (p->wielding && p->equipped && !p->equipped->bodyItem) taken.push_back(p->equipped);
  }
  for (const auto& item : taken) target->remove(item);
  // The bonuses are measured while the target still has its old species; after changeRace the
  // comparison would be against the new one.
  const RaceBonuses bonuses = bonusesOverSpecies(*target);
  const MonsterType into = *core::pick(species);
  // The announcement uses the name held before the change, even if changeRace alters it.
  const std::string oldName = target->name();
  magicDeps().changeRace(target, into, bonuses);
  // An actor without a job gets the abilities of its new race at no ability point cost. This must
  // follow changeRace, since it reads the race just given.
  if (!target->hasJob() && target->race)
    for (const auto& ability : target->race->abilities) ability->abilityPointCost = 0;
  // The belongings go back on only after the change, when the parts they have to fit are those of
  // the new body.
  reequipItems(target, taken, false);
  if (a.encounter && a.encounter->active)
    for (const auto& c : a.encounter->enemyCombatants)
      if (c && c->fighter == target)
        c->battleName = text::text("magic.spells.reincarnate.battleName", {{"name", target->name()}});
  // The bones are restored before the death flags are cleared, and both come after the new body is
  // in place.
  actors::restoreFromBones(*target);
  target->dead = target->killed = false;
  auto tmpl = magicDeps().monsterTemplate(into);
  speech::speechManager().speak(text::text(
      "magic.spells.reincarnate.reincarnated",
      {{"name", oldName}, {"race", tmpl && tmpl->race ? *tmpl->race : std::string()}}));
  // corpseOf does not report where it found the corpse, so the removal is tried on the player's
  // items and on the ground alike.
  MagicDeps& deps = magicDeps();
  if (deps.getPlayer.wired()) deps.playerItemRemove(deps.getPlayer(), corpse);
  if (deps.getPlayerLocationInventory.wired())
    if (auto here = deps.getPlayerLocationInventory()) here->remove(*corpse);
  // Marked last, once the whole change has gone through; from then on cast refuses this target and
  // shouldNotBeUsed passes over it.
  target->reincarnated = true;
  return {true, ""};
}

}  // namespace magic
