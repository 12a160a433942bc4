/*
 * Turns an actor into another species and back again, keeping the same Actor object throughout.
 * The constructor records the state to return to, change() rebuilds race, body and stats from the
 * target's template, and revert() puts the recorded state back. Wounds cross over as ratios of hit
 * points to maximum, since the two shapes have different maxima. One object serves one change, as
 * its entry ratio and original shape are taken only at construction.
 */
#include "actors/shape_changer.h"

#include <algorithm>

#include "actors/actor.h"
#include "actors/actor_deps.h"
#include "actors/monster_template.h"
#include "magic/ability_mold.h"

namespace actors {

namespace {

// The six stats a change of shape scales.
constexpr StatType kScaled[] = {StatType::Strength,     StatType::Coordination, StatType::Speed,
                                StatType::Intelligence, StatType::Creativity,   StatType::Fortune};

// Writes base and current values directly instead of calling setStat(), so temporary differences
// between the two come back as they were.
void copyStats(Actor& to, const Actor& from) {
  to.strength_ = from.strength_, to.currentStrength = from.currentStrength;
  to.coordination_ = from.coordination_, to.currentCoordination = from.currentCoordination;
  to.intelligence_ = from.intelligence_, to.currentIntelligence = from.currentIntelligence;
  to.creativity_ = from.creativity_, to.currentCreativity = from.currentCreativity;
  to.fitness_ = from.fitness_, to.currentFitness = from.currentFitness;
  to.speed_ = from.speed_, to.currentSpeed = from.currentSpeed;
  to.morality_ = from.morality_, to.currentMorality = from.currentMorality;
  to.fortune = from.fortune, to.currentFortune = from.currentFortune;
}

}  // namespace

// Keeps whatever follows the old name: "Wolf 2" with "Wolf" changed to "Bear" becomes "Bear 2". An
// entry that does not start with the old name is replaced whole.
std::string battleNameAfterChange(const std::string& entry, const std::string& oldName, const std::string& newName) {
  if (!oldName.empty() && entry.compare(0, oldName.size(), oldName) == 0) return newName + entry.substr(oldName.size());
  return newName;
}

ShapeChanger::ShapeChanger(std::shared_ptr<Actor> a, MonsterType t, double damage, double attributes,
                           ShapeChangeOptions o)
    : actor(std::move(a)), target(t), damageScale(damage), attributesScale(attributes), options(o) {
  // The actor must not be null and needs a maximum above zero. With 40 of 80 hit points the ratio
  // is 0.5.
  entryHPRatio = actor->hp / actor->maxHP;
  if (actor->race) {
    // Kept apart because Race::clone() leaves abilities and skills out. The lists share the
    // objects themselves, which outlive the clearing of the race's own lists in changeInto().
    keptAbilities = actor->race->abilities;
    keptSkills = actor->race->skills;
  }
  // Taking off the actor's gear comes with the item code.
  originalShape = actor->clone();
  originalShape->id = actor->id;
}

// Changes the ability objects held by the race, so after revert() the cost of the kept ones is set
// to 0 as well.
void ShapeChanger::freeRacialAbilitiesIfJobless() {
  if (actor->hasJob() || !actor->race) return;
  for (const auto& a : actor->race->abilities) a->abilityPointCost = 0;
}

void ShapeChanger::change() {
  auto tmpl = actorDeps().monsterTemplate(target);
  if (!tmpl || !actor->race) return;
  actor->maxHP = 110;
  // Only the race of this temporary actor is used, as the model for changeInto().
  std::shared_ptr<Actor> shape = newBareActor(*tmpl, actor->isPlayerCharacter_);
  actor->race->changeInto(*shape->race);
  actor->body = actor->race->getNewBody();
  actor->updateMaxBalanceAndCoordination();
  actor->takeSounds(*tmpl);
  actor->finalizeAbilities();
  actor->setSize(tmpl->sizeRange.upper);
  if (options.scaleToHost) {
    // Takes the better of shape and host for each stat.
    for (StatType s : kScaled) actor->setStat(s, std::max(actor->stat(s), originalShape->stat(s)));
    // A host maximum of 80 with a scale of 0.5 gives a floor of 40; a shape that already has more
    // keeps its own.
    double floor = originalShape->maxHP * options.hostHPScale.value_or(1);
    if (floor > actor->maxHP) actor->setNewHpMaximum(floor);
  }
  // Carries the wounds into the new parts: at an entry ratio of 0.5 a part with 20 becomes 10.
  // With secondWind the parts stay as built.
  if (!options.secondWind)
    for (const auto& p : actor->body) p->hp *= entryHPRatio;
  double total = 0;
  for (const auto& p : actor->body) total += p->hp;
  // Summed from the parts so that the total agrees with the body after scaling.
  actor->hp = total;
  // Comes after the comparison with the host, so the scale applies to the better value: 12 against
  // the host's 15, scaled by 1.2, gives 18.
  for (StatType s : kScaled) actor->setStat(s, actor->stat(s) * attributesScale);
  // Natural weapons and their damage scale, and the battle list's name,
  // come with the item and battle code.
  freeRacialAbilitiesIfJobless();
}

// Applies only the change since entry. Entering at 0.5 and leaving at 0.25 with a maximum of 80
// gives a delta of -20, so 40 becomes 20. Usable parts share it by their maximum: with 80 in all,
// a part of 20 loses 5. No part is pushed below 1, or below what it had if that was less.
void ShapeChanger::restoreWounds(double ratio) {
  const Actor& kept = *originalShape;
  double delta = (ratio - entryHPRatio) * kept.maxHP;
  double whole = 0;
  for (const auto& p : actor->body)
    if (!p->useless && !p->severed) whole += p->maxHP;
  if (whole > 0)
    for (const auto& p : actor->body)
      if (!p->useless && !p->severed)
        p->hp = std::max(std::min(p->hp, 1.0), std::min(p->maxHP, p->hp + delta * p->maxHP / whole));
  actor->hp = std::min(kept.maxHP, kept.hp + delta);
}

void ShapeChanger::revert() {
  // Must be read first, as the shape's hit points are overwritten further down.
  double ratio = actor->hp / actor->maxHP;
  // A shape that began with fresh hit points must not heal its owner: entering at 0.5 and leaving
  // at 0.9 counts as 0.5.
  if (options.secondWind) ratio = std::min(ratio, entryHPRatio);
  const Actor& kept = *originalShape;
  if (actor->race && kept.race) {
    Race& race = *actor->race;
    const Race& own = *kept.race;
    // Set field by field, because setMonsterType() would replace the kept abilities and skills
    // with new table copies.
    race.monsterType_ = own.monsterType_;
    race.name = own.name;
    race.creatureType = own.creatureType;
    race.bodyType = own.bodyType;
    race.massRange = own.massRange;
    race.hpRange = own.hpRange;
    race.mass = own.mass;
    race.maxHP = own.maxHP;
    race.specialString = own.specialString;
    race.abilities = keptAbilities;
    race.skills = keptSkills;
  }
  // The own body has to be back before restoreWounds() spreads the change over its parts.
  actor->body = kept.body;
  actor->sounds = kept.sounds;
  restoreWounds(ratio);
  copyStats(*actor, kept);
  actor->maxHP = kept.maxHP;
  actor->size_ = kept.size_;
  actor->currentSize = kept.currentSize;
  actor->mass_ = kept.mass_;
  actor->currentMass_ = kept.currentMass_;
  actor->updateMaxBalanceAndCoordination();
  // Coordination spent in the other shape stays spent, and none is gained by changing back.
  actor->coord = std::min(actor->coord, kept.coord);
  actor->refreshStandingCapability();
  actor->finalizeAbilities();
  freeRacialAbilitiesIfJobless();
}

}  // namespace actors
