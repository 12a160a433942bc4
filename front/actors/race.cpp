/*
 * Keeps a race's species, abilities and body in step with the actor that hosts it. Setting the
 * species reloads skills and abilities from the loader tables, and changing into another race does
 * this halfway through, before the host's stats are rolled. The host is a weak pointer, so a race
 * without one still changes its own fields, while the steps that touch the actor are skipped.
 */
#include "actors/race.h"

#include "actors/actor.h"
#include "actors/actor_deps.h"
#include "actors/body_plans.h"
#include "actors/loader_tables.h"
#include "actors/monster_template.h"
#include "magic/ability_mold.h"

namespace actors {

// A spell goes through setCaster() instead of having its host field set here, so code handing out
// abilities should call this rather than choose for itself.
void holdAbility(magic::AbilityMold& ability, const std::shared_ptr<Actor>& actor) {
  if (ability.isSpell())
    ability.setCaster(actor);
  else
    ability.host = actor;
}

void Race::setMonsterType(MonsterType type) {
  monsterType_ = type;
  assignSkillsAndAbilities();
}

// Clones the table rows, so that changes to one actor's copies never reach the tables. Both lists
// are emptied first, which also drops extras granted by grantRacialTraits(). Without a living host
// the abilities are tied to a null actor.
void Race::assignSkillsAndAbilities() {
  skills.clear();
  abilities.clear();
  const LoaderTables& t = loaderTables();
  if (const auto* list = t.raceSkills.get(monsterType_))
    for (const auto& skill : *list) skills.set(skill->type, skill->clone());
  std::shared_ptr<Actor> holder = host.lock();
  if (const auto* list = t.raceAbilities.get(monsterType_))
    for (const auto& ability : *list) {
      auto copy = ability->clone();
      holdAbility(*copy, holder);
      abilities.push_back(std::move(copy));
    }
}

// The copy constructor would share the skill and ability objects between both races, so the lists
// are cleared. The host link is kept and still names the old actor.
std::shared_ptr<Race> Race::clone() const {
  auto copy = std::make_shared<Race>(*this);
  copy->abilities.clear();
  copy->skills.clear();
  return copy;
}

std::vector<std::shared_ptr<magic::AbilityMold>> Race::activeAbilities() const {
  std::vector<std::shared_ptr<magic::AbilityMold>> out;
  for (const auto& a : abilities)
    if (a->isActiveTechnique()) out.push_back(a);
  return out;
}

Body Race::getBody() const { return bodyOfType(bodyType, name, mass, maxHP); }

Body Race::getNewBody() {
  // The mass must be drawn before getBody(), which builds the parts from it.
  mass = massRange.getRandom();
  if (auto h = host.lock()) {
    h->setMass(mass);
    h->setNewHpMaximum(maxHP);
  }
  return getBody();
}

void Race::changeInto(const Race& other) {
  bodyType = other.bodyType;
  creatureType = other.creatureType;
  hpRange = other.hpRange;
  mass = other.mass;
  massRange = other.massRange;
  maxHP = other.maxHP;
  // Abilities come fresh from the tables, not from the other race. The species must also be set
  // before the template lookup below, which reads it.
  setMonsterType(other.monsterType_);
  name = other.name;
  specialString = other.specialString;
  auto h = host.lock();
  auto tmpl = actorDeps().monsterTemplate(monsterType_);
  // Without a host or a template the race has already changed, but no stat is rolled.
  if (!h || !tmpl) return;
  // One draw each, in this order.
  double strength = tmpl->strengthRange.getRandom();
  h->setStat(StatType::Strength, strength + other.bonusSrength);
  double intelligence = tmpl->intelligenceRange.getRandom();
  h->setStat(StatType::Intelligence, intelligence + other.bonusIntelligence);
  double creativity = tmpl->creativityRange.getRandom();
  h->setStat(StatType::Creativity, creativity + other.bonusCreativity);
  double coordination = tmpl->coordinationRange.getRandom();
  h->setStat(StatType::Coordination, coordination + other.bonusCoordination);
  double fortune = tmpl->fortuneRange.getRandom();
  h->setStat(StatType::Fortune, fortune + other.bonusFortune);
  double speed = tmpl->speedRange.getRandom();
  h->setStat(StatType::Speed, speed + other.bonusSpeed);
  h->setSize(tmpl->sizeRange.upper);
}

}  // namespace actors
