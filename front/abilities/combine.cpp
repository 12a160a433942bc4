/*
 * Merges one side's fighters into a single actor and later undoes it. The act builds the entity
 * from the members, swaps their battle entries for one of its own and starts a condition on it.
 * That condition carries a clone of this ability, and the clone holds the entity, the members and
 * the withdrawn entries that remove() needs to reverse the merge. Those fields must therefore be
 * filled before the clone is taken.
 */
#include "abilities/combine.h"

#include <algorithm>

#include "actors/actor.h"
#include "actors/death_condition.h"
#include "actors/monster_template.h"
#include "combat/ai.h"
#include "combat/encounter.h"
#include "core/random.h"
#include "magic/magic_deps.h"
#include "magic/marker_conditions.h"
#include "magic/seams.h"
#include "magic/spell_effect.h"
#include "magic/spell_tracker.h"
#include "abilities/support_techniques.h"
#include "text/phrasing.h"
#include "text/text.h"

namespace abilities {

namespace {

// The hit points between the death threshold and the maximum: a maximum of 100 and a threshold of
// 0.1 give 90.
double weightAbove(const actors::Actor& a) { return a.maxHP - a.maxHP * a.threshold; }

// Never below 0, which is also the answer for an empty list.
int32_t largestDelay(const std::vector<std::shared_ptr<combat::Combatant>>& entries) {
  int32_t high = 0;
  for (const auto& e : entries)
    if (e) high = std::max(high, e->delay);
  return high;
}

}  // namespace

double healthAboveThreshold(const actors::Actor& actor) {
  double denominator = weightAbove(actor);
  // Written as a negation so that a NaN is caught along with zero and negative values, before the
  // division.
  if (!(denominator > 0)) return 0;
  // With a maximum of 100 and a threshold of 0.1, 55 hit points give (55 - 10) / 90 = 0.5. Hit
  // points below the threshold count as 0.
  return std::clamp((actor.hp - actor.maxHP * actor.threshold) / denominator, 0.0, 1.0);
}

// The inverse of healthAboveThreshold: 0 puts the actor exactly on its threshold and 1 at its
// maximum. The fraction is not clamped here. Parts use the actor's threshold on their own maximum,
// and useless or severed ones keep what they have.
void setHealthAboveThreshold(actors::Actor& actor, double fraction) {
  double t = actor.threshold;
  actor.hp = actor.maxHP * t + (actor.maxHP - actor.maxHP * t) * fraction;
  for (const auto& p : actor.body)
    if (p && !p->useless && !p->severed) p->hp = p->maxHP * t + (p->maxHP - p->maxHP * t) * fraction;
}

AbilityCombine::AbilityCombine() {
  activeTechnique(*this, "Combine", AbilityId::Combine, JobType::None, Disposition::Beneficial, EffectFamily::Buff);
  abilityPointCost = 3;
  doesntRequireTarget = true;
  canLearn = true;
}

// An actor missing from the friendly list counts as an enemy. The entries pointer refers to the
// battle's own list, so it sees later additions and removals and must not outlive the battle; the
// members are a separate list that stays as gathered.
AbilityCombine::Side AbilityCombine::sideOf(combat::Encounter& battle, const actors::Actor& actor) {
  Side side;
  side.friendly = std::any_of(battle.friendlyCombatants.begin(), battle.friendlyCombatants.end(),
                              [&](const auto& e) { return e && e->fighter.get() == &actor; });
  side.entries = side.friendly ? &battle.friendlyCombatants : &battle.enemyCombatants;
  for (const auto& e : *side.entries)
    if (e && e->fighter && !e->fighter->dead && !e->fighter->turned) side.members.push_back(e->fighter);
  return side;
}

bool AbilityCombine::shouldNotBeUsed(combat::Encounter* battle) {
  auto h = self();
  if (!battle || standardFailures(battle)) return true;
  Side side = sideOf(*battle, *h);
  if (side.members.size() < 2) return true;
  // Fury waits until at least one member is at half health or lower: shares of 0.9, 0.7 and 0.5
  // pass, while 0.9, 0.7 and 0.6 are refused.
  if (fury && std::all_of(side.members.begin(), side.members.end(), [](const ActorPtr& m) {
        return healthAboveThreshold(*m) > COMBINE_FURY_HEALTH;
      }))
    return true;
  return false;
}

// Needs at least one member, since the speed is divided by their number; act has already made sure
// of two.
ActorPtr AbilityCombine::makeEntity(const ActorPtr& from, const ActorList& members) const {
  auto tmpl = magic::magicDeps().monsterTemplate(from->race->monsterType());
  ActorPtr e = magic::magicDeps().newBareActor(*tmpl, from->isPlayerCharacter());
  double size = 0, maxHP = 0, strength = 0, intelligence = 0, coordination = 0, speed = 0;
  int32_t topLevel = 1;
  double depth = 1, threat = 1, carries = 0;
  for (const auto& m : members) {
    // Hit points, strength and intelligence add up, while coordination, level, depth damage,
    // threat and carrying take the best member's value. Size is half the sum and speed the
    // average: sizes 6 and 4 give 5, speeds 10 and 14 give 12.
    size += m->size();
    maxHP += m->maxHP;
    strength += m->currentStrength;
    intelligence += m->currentIntelligence;
    coordination = std::max(coordination, m->currentCoordination);
    speed += m->speed();
    topLevel = std::max(topLevel, m->experienceLevel);
    depth = std::max(depth, m->depthDamage);
    threat = std::max(threat, m->threat);
    carries = std::max(carries, m->carries);
  }
  e->setSize(size / 2);
  e->setNewHpMaximum(maxHP);
  e->setStat(StatType::Strength, strength);
  e->setStat(StatType::Intelligence, intelligence);
  e->setStat(StatType::Coordination, coordination);
  e->setStat(StatType::Speed, speed / static_cast<double>(members.size()));
  e->experienceLevel = topLevel;
  for (const auto& m : members)
    for (const auto& [kind, skill] : m->getSkills()) {
      if (!skill) continue;
      // The entity ends with the highest level found for a skill: 3 and 5 give 5. A new skill is
      // cloned, so that raising it later leaves the member's own untouched.
      auto* have = e->race->skills.get(kind);
      if (!have || !*have) {
        e->race->skills.set(kind, skill->clone());
      } else if ((*have)->level < skill->level) {
        (*have)->level = skill->level;
      }
    }
  e->depthDamage = depth;
  // In fury the highest threat is multiplied by the head count: 2 with three members gives 6.
  e->threat = fury ? threat * static_cast<double>(members.size()) : threat;
  e->carries = carries;
  if (fury)
    for (const auto& m : members)
      for (const auto& a : m->race->abilities) {
        // Combine itself is left out, so the members don't pass it on to the entity.
        if (!a || a->abilityID == AbilityId::Combine) continue;
        auto copy = a->clone();
        // Host and caster are both moved to the entity, so the copy acts for it and not for the
        // member it came from.
        copy->host = e;
        copy->setCaster(e);
        e->race->abilities.push_back(copy);
      }
  e->setIsPlayerCharacter(from->isPlayerCharacter());
  if (from->ai && e->ai) e->ai->targetNPC = from->ai->targetNPC;
  e->id = from->id;
  e->resistances = from->resistances.clone();
  e->majorEncounter = from->majorEncounter;
  e->aiOnly = !from->isPlayerCharacter();
  e->named = true;
  e->isPhantom = true;
  e->setFirstName(!entityName.empty() ? entityName
                                      : text::text("magic.abilities.combine.blobName", {{"race", from->race->name}}));
  e->lastName.clear();
  // The health carried over is weighted by how much each member had to lose.
  double weighted = 0, weights = 0;
  for (const auto& m : members) {
    weighted += healthAboveThreshold(*m) * weightAbove(*m);
    weights += weightAbove(*m);
  }
  // With thresholds of 0, a member at 50 of 100 and one at 50 of 50 give (0.5 * 100 + 1 * 50) /
  // 150, two thirds, so the entity has 100 of 150. This must follow the setting of its maximum.
  // Without any weight it starts at full health.
  setHealthAboveThreshold(*e, weights > 0 ? weighted / weights : 1);
  return e;
}

void AbilityCombine::act(const magic::AbilityAttributes& a) {
  auto h = self();
  if (!h || !a.encounter) return;
  combat::Encounter& battle = *a.encounter;
  Side side = sideOf(battle, *h);
  if (side.members.size() < 2)
    return refuse(text::text("magic.abilities.combine.noOne", {{"name", text::trimmedName(*h)}}));
  aborted = false;
  AbilityMold::act(a);
  encounter = a.encounter;
  entity = makeEntity(h, side.members);
  // The effects are stripped after the entity has been built, so the members' current values are
  // read with those effects still in place.
  for (const auto& m : side.members) magic::spellTracker().removeAllEffectsOn(*m);
  entityMadeFrom = side.members;
  // The withdrawn entries are kept as objects in a list of their own, because removal changes the
  // battle's list and remove() has to put the same entries back.
  combatantsRemoved.clear();
  for (const auto& e : *side.entries)
    if (e && std::find(side.members.begin(), side.members.end(), e->fighter) != side.members.end())
      combatantsRemoved.push_back(e);
  int32_t last = largestDelay(*side.entries);
  auto joined = std::make_shared<combat::Combatant>(combat::Combatant{entity, last, entity->name()});
  // The entity joins before the members leave, so its side is never without a fighter. Its delay
  // is the largest on the side, taken before the swap and set again once it has been added.
  battle.addCombatant(joined, side.friendly, false);
  joined->delay = last;
  entity->combatName = joined->battleName;
  for (const auto& e : combatantsRemoved) battle.removeCombatant(e, side.friendly);
  speak("magic.abilities.combine.formed", {{"name", text::trimmedName(*h)}, {"entity", entity->name()}});
  auto c = std::make_shared<magic::ConditionCombine>();
  c->activeTurns = fury ? 100000 : COMBINE_TURNS;
  c->neverExpires = true;
  c->removesOnDeath = true;
  // The clone copies the fields as they stand now, so it refers to the same entity and members.
  c->actingAbility = clone();
  startBattleCondition(c, SpellEffectType::Combine, "Combine", entity, h, 100000);
}

void AbilityCombine::remove() {
  // A second call ends here, because the first one clears the entity.
  if (!entity || !encounter) return;
  combat::Encounter& battle = *encounter;
  bool friendly = std::any_of(battle.friendlyCombatants.begin(), battle.friendlyCombatants.end(),
                              [&](const auto& e) { return e && e->fighter == entity; });
  auto& entries = friendly ? battle.friendlyCombatants : battle.enemyCombatants;
  int32_t high = largestDelay(entries);
  // Walks a copy of the list, since removing an entry changes the original.
  for (const auto& e : std::vector<std::shared_ptr<combat::Combatant>>(entries))
    if (e && e->fighter == entity) battle.removeCombatant(e, friendly);
  for (const auto& e : combatantsRemoved) {
    // An entry already back in the queue is not added twice.
    if (!e || !e->fighter || battle.turnBasedQueue.holds(e)) continue;
    battle.addCombatant(e, friendly, false);
    // Members come back at or up to 30 percent behind the side's largest delay, measured with the
    // entity still in it: 40 gives 40 to 52, so they don't all return at the same moment.
    e->delay = high + static_cast<int32_t>(high * core::randomFloat(0, 0.3));
  }
  const std::string entityLabel = entity->name();
  if (entity->dead) {
    speak(friendly ? "magic.abilities.combine.collapsesWithParty" : "magic.abilities.combine.collapsesWithMakers",
          {{"name", entityLabel}});
    for (const auto& m : entityMadeFrom) {
      if (!m) continue;
      setHealthAboveThreshold(*m, 0);
      // Each member gets its own copy of the death details, since the line added next would
      // otherwise pile up in a shared one. Both are in place before the kill.
      m->deathDetails = entity->deathDetails ? entity->deathDetails->clone() : std::make_shared<actors::DeathCondition>();
      m->deathDetails->preconditions.push_back(text::text("magic.abilities.combine.precondition", {{"name", entityLabel}}));
      magic::seams().kill(m);
    }
  } else {
    speak("magic.abilities.combine.breakingApart", {{"name", entityLabel}});
    // The survivors share the entity's state evenly: at 0.4 each member returns at 0.4, whatever
    // it had when it joined.
    double share = healthAboveThreshold(*entity);
    for (const auto& m : entityMadeFrom)
      if (m) setHealthAboveThreshold(*m, share);
  }
  magic::spellTracker().removeAllEffectsOn(*entity);
  entity.reset();
  entityMadeFrom.clear();
  combatantsRemoved.clear();
}

}  // namespace abilities
