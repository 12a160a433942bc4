/*
 * Three abilities change a running battle through the encounter and the spell tracker. Sub-Divide
 * adds a copy of its user to the user's side, then marks the user Multiplied, which bars a second
 * split. Count Down chains two conditions on its user, the first carrying the second until the
 * count is over. Restore raises a fallen water elemental and puts it back in the turn order; its
 * tally lives in the battle memory rather than in the ability, so users in one battle share it.
 */
#include "abilities/battle_changes.h"

#include "abilities/battle_memory.h"
#include "abilities/support_techniques.h"
#include "actors/actor.h"
#include "combat/battle_conditions.h"
#include "combat/encounter.h"
#include "core/random.h"
#include "magic/generic_condition.h"
#include "magic/marker_conditions.h"
#include "magic/spell_cues.h"
#include "magic/spell_effect.h"
#include "magic/spell_tracker.h"
#include "text/phrasing.h"
#include "text/text.h"
#include "text/word_slots.h"

namespace abilities {

namespace {

// Every Restore of a battle counts toward one limit.
const char kRestoreUses = 0;

// Compares by address. False covers an enemy as well as an actor in neither list, so callers treat
// both as the enemy side.
bool friendlySide(const combat::Encounter& battle, const actors::Actor& actor) {
  for (const auto& e : battle.friendlyCombatants)
    if (e && e->fighter.get() == &actor) return true;
  return false;
}

}  // namespace

// Looks in the turn queue, not in the side lists, so an actor without a queue entry gives null and
// callers have to test for it.
std::shared_ptr<combat::Combatant> combatantOf(combat::Encounter& battle, const actors::Actor& actor) {
  for (const auto& e : battle.turnBasedQueue.combatants)
    if (e && e->fighter.get() == &actor) return e;
  return nullptr;
}

// ------------------------------------------------------------ Sub-Divide

AbilityDivide::AbilityDivide() {
  activeTechnique(*this, "Sub-Divide", AbilityId::SubDivide, JobType::None, Disposition::Beneficial,
                  EffectFamily::Buff);
  abilityPointCost = 1;
  doesntRequireTarget = true;
  canLearn = true;
  abilitySound = actors::EventSound::single("subdivide", 500);
}

bool AbilityDivide::shouldNotBeUsed(combat::Encounter* battle) {
  auto h = self();
  // The missing user is ruled out first because the later tests dereference it. A clone is refused
  // here, which keeps copies from splitting in their turn.
  return !h || h->isClone || combat::effectOn(SpellEffectType::Multiplied, *h) || standardFailures(battle);
}

void AbilityDivide::act(const magic::AbilityAttributes& a) {
  auto h = self();
  if (!h || !a.encounter) return;
  AbilityMold::act(a);
  if (combat::effectOn(SpellEffectType::Multiplied, *h)) {
    speak("magic.abilities.subDivide.alreadyMultiplied", {{"name", h->name()}});
    return;
  }
  combat::Encounter& battle = *a.encounter;
  auto own = combatantOf(battle, *h);
  auto copy = h->clone();
  // Without a queue entry of its own, the user lends its plain name instead of its battle name.
  auto entry = std::make_shared<combat::Combatant>(combat::Combatant{copy, 0, own ? own->battleName : h->name()});
  // A named user gets a copy with a name of its own; an unnamed one passes its battle name on
  // unchanged. The whole new name goes into the first name, so the copied last name has to be
  // cleared.
  if (h->named) {
    std::string adjective = text::expandWordSlots("|&EvilAdjective|");
    std::string cloneName =
        text::text("magic.abilities.subDivide.cloneName", {{"name", text::trimmedName(*h)}, {"adjective", adjective}});
    // An empty word list leaves no adjective, and no space before the name.
    while (!cloneName.empty() && cloneName.front() == ' ') cloneName.erase(cloneName.begin());
    // It is a name: the word list's adjective begins it with a capital.
    if (!cloneName.empty() && cloneName.front() >= 'a' && cloneName.front() <= 'z')
      cloneName.front() = static_cast<char>(cloneName.front() - 'a' + 'A');
    entry->battleName = cloneName;
    copy->setFirstName(cloneName);
    copy->lastName.clear();
  }
  copy->isClone = true;
  battle.addCombatant(entry, friendlySide(battle, *h), true);
  // Read back from the entry after it has joined, so that the fighter and its entry agree on the
  // name.
  copy->combatName = entry->battleName;
  magic::playSpellCue("subdivide", 500);
  speak("magic.abilities.subDivide.splits", {{"name", h->name()}});
  magic::ConditionMultiplied maker;
  // The mark goes on the user, not on the copy. With several torsos the last one found becomes the
  // target part, and it is set before tracking starts.
  if (auto c = maker.apply(h)) {
    for (const auto& p : h->body)
      if (p->type == BodyPartType::Torso) c->targetPart = p;
    magic::spellTracker().trackCondition(c);
  }
  addTurnCost(a.encounter, BASE_ATTACK_DELAY_PENALTY);
}

// ------------------------------------------------------------ Count Down

AbilityCountDown::AbilityCountDown() {
  activeTechnique(*this, "Count Down", AbilityId::None, JobType::None, Disposition::Beneficial, EffectFamily::Buff);
  abilityPointCost = 0;
  doesntRequireTarget = true;
}

bool AbilityCountDown::shouldNotBeUsed(combat::Encounter* battle) {
  (void)battle;
  auto h = self();
  // Either marker blocks a new count, so a user already Primed can't start over.
  return !h || combat::effectOn(SpellEffectType::Primed, *h) || combat::effectOn(SpellEffectType::CountDown, *h);
}

void AbilityCountDown::act(const magic::AbilityAttributes& a) {
  auto h = self();
  if (!h) return;
  // Builds a marker effect with its own spell id and the user as both caster and target. The two
  // conditions need separate effects because they mark different states.
  auto effectOf = [&](SpellEffectType kind, const char* label) {
    auto e = std::make_shared<magic::SpellEffect>();
    e->id = magic::nextSpellId();
    e->name = label;
    e->effects.set(kind, 0);
    e->duration = 100000;
    e->targets = {h};
    e->caster = h;
    e->fadesAfterBattle = true;
    return e;
  };
  // Primed waits for the count to end; the battle starts tracking it then.
  auto primed = std::make_shared<magic::GenericCondition>();
  primed->activeTurns = countDownTurns;
  primed->neverExpires = true;
  primed->target = h;
  primed->effect = effectOf(SpellEffectType::Primed, "Primed");
  primed->applyCondition(h, primed);
  auto count = std::make_shared<magic::GenericCondition>();
  count->activeTurns = countDownTurns;
  count->missesTurn = true;
  count->missedTurnMessage = countDownMessage;
  count->appliedMessage = appliedMessage;
  count->removedMessage = removedMessage;
  count->neverExpires = true;
  // On completion the count hands over to the condition it carries, which is why Primed has to be
  // built first.
  count->appliesConditionOnCompletion = true;
  count->conditionToApply = primed;
  count->encounter = a.encounter;
  count->target = h;
  count->effect = effectOf(SpellEffectType::CountDown, "CountDown");
  count->applyCondition(h, count);
  // The count alone is handed to the tracker at this point.
  magic::spellTracker().trackCondition(count);
}

// ------------------------------------------------------------ Restore

AbilityRestore::AbilityRestore() {
  activeTechnique(*this, "Restore", AbilityId::None, JobType::None, Disposition::Beneficial, EffectFamily::RaiseDead);
  abilityPointCost = 0;
  // The targets are fallen friends, so the dead must be allowed as targets.
  includeDeadTargets = true;
}

int32_t AbilityRestore::usesIn(const combat::Encounter* battle) {
  // The address of the constant is the key; its value is never read. A battle without a tally
  // gives 0.
  return battleCount(battle, &kRestoreUses);
}

bool AbilityRestore::shouldNotBeUsed(combat::Encounter* battle) {
  auto h = self();
  if (!battle || standardFailures(battle)) return true;
  // With a limit of 2, tallies of 0 and 1 pass and 2 is refused. A limit of 0 skips the test.
  if (limit > 0 && usesIn(battle) >= limit) return true;
  ActorList fallen;
  for (const auto& f : battle->getMyFriendsList(*h))
    if (f && f->dead && f->race && f->race->monsterType() == MonsterType::WaterElemental) fallen.push_back(f);
  // One of the fallen is drawn at random and kept as the preferred target; with none to raise, the
  // draw is empty and the ability is held back.
  auto chosen = core::pick(fallen);
  if (!chosen) return true;
  preferredTarget = *chosen;
  return false;
}

void AbilityRestore::act(const magic::AbilityAttributes& a) {
  auto h = self();
  const ActorPtr& target = a.target;
  if (!h || !a.encounter || !target) return;
  combat::Encounter& battle = *a.encounter;
  countInBattle(battle, &kRestoreUses);
  target->completeRestore();
  target->killed = false;
  // Standing is worked out again after the body has been restored, so that it reflects the healed
  // state.
  target->refreshStandingCapability();
  bool friendly = friendlySide(battle, *target);
  int32_t high = 0;
  for (const auto& e : friendly ? battle.friendlyCombatants : battle.enemyCombatants)
    if (e) high = std::max(high, e->delay);
  // Puts the raised fighter behind the largest delay on its side: with delays of 5, 40 and 25 it
  // gets 50.
  if (auto entry = combatantOf(battle, *target)) entry->delay = high + 10;
  magic::playSpellCue("CrystalRestore", 1000);
  speak("magic.abilities.restore.restored", {{"name", target->name()}});
  addTurnCost(a.encounter, BASE_ATTACK_DELAY_PENALTY);
}

}  // namespace abilities
