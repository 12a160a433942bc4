/*
 * Turns an actor into another species in place. changeRace drafts a race from the species'
 * template, moves it onto the actor, then derives body, creature type, sounds and weapons from the
 * result. bonusesOverSpecies measures the actor against the template of its current race, so take
 * its result before changeRace replaces that race.
 */
#include "magic/change_race.h"

#include <algorithm>

#include "actors/actor.h"
#include "actors/monster_template.h"
#include "actors/racial_traits.h"
#include "core/random.h"

namespace magic {

void changeRace(const std::shared_ptr<actors::Actor>& actor, MonsterType type, const RaceBonuses& bonuses) {
  if (!actor) return;
  auto tmpl = magicDeps().monsterTemplate(type);
  if (!tmpl) return;
  auto race = std::make_shared<actors::Race>();
  race->name = tmpl->race.value_or("");
  race->bodyType = tmpl->bodyType;
  race->massRange = tmpl->massRange;
  race->hpRange = tmpl->hpMaxRange;
  race->host = actor;
  race->monsterType_ = type;
  double drawn = tmpl->hpMaxRange.getRandom();
  race->maxHP = drawn + bonuses.hp;
  race->bonusSrength = bonuses.strength;
  race->bonusIntelligence = bonuses.intelligence;
  race->bonusCreativity = bonuses.creativity;
  race->bonusCoordination = bonuses.coordination;
  race->bonusSpeed = bonuses.speed;
  race->bonusFortune = bonuses.fortune;
  // An actor that has a race keeps its Race object, which is changed from the draft; only a
  // raceless actor takes the draft itself.
  if (!actor->race) {
    actor->race = race;
    actor->race->setMonsterType(type);
  } else {
    actor->race->host = actor;
    actor->race->changeInto(*race);
  }
  // The body comes from the race, so this must follow the branch above and precede
  // buildBodyWeapons.
  actor->body = actor->race->getNewBody();
  actor->setCreatureType(actor->race->bodyType);
  actor->race->monsterType_ = type;
  if (actor->isPlayerCharacter() && tmpl->usesThings) actors::grantRacialTraits(actor);
  actor->updateMaxBalanceAndCoordination();
  actor->takeSounds(*tmpl);
  actor->buildBodyWeapons();
  actor->finalizeAbilities();
}

RaceBonuses bonusesOverSpecies(const actors::Actor& actor) {
  RaceBonuses out;
  if (!actor.race) return out;
  auto tmpl = magicDeps().monsterTemplate(actor.race->monsterType());
  if (!tmpl) return out;
  // With a top of 18, a value of 22 yields 4 and a value of 15 yields 0.
  auto above = [](double value, double top) { return std::max(0.0, value - top); };
  out.strength = above(actor.strength(), tmpl->strengthRange.upper);
  out.intelligence = above(actor.intelligence(), tmpl->intelligenceRange.upper);
  out.creativity = above(actor.creativity(), tmpl->creativityRange.upper);
  out.coordination = above(actor.coordination(), tmpl->coordinationRange.upper);
  out.fortune = above(actor.fortune, tmpl->fortuneRange.upper);
  out.speed = above(actor.speed(), tmpl->speedRange.upper);
  out.hp = above(actor.maxHP, tmpl->hpMaxRange.upper);
  return out;
}

}  // namespace magic
