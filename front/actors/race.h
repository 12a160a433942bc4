#pragma once
// An actor's species: the body plan it is built from, its size and
// hit-point ranges, and its racial skills and abilities.
#include <memory>
#include <string>
#include <vector>

#include "actors/part.h"
#include "actors/skill.h"
#include "core/enums.h"
#include "core/ordered_map.h"
#include "core/ranges.h"

namespace magic {
class AbilityMold;
}

namespace actors {

class Actor;

class Race {
 public:
  static constexpr const char* saveClass = "Race";

  MonsterType monsterType_ = MonsterType::Unspecified;
  std::string name;  // display name
  CreatureType creatureType = CreatureType::Unspecified;
  BodyType bodyType = BodyType::Unspecified;
  core::FloatRange massRange;
  core::FloatRange hpRange;
  double mass = 0;   // the body plan is built from mass and maxHP
  double maxHP = 0;
  std::string specialString;
  // Added to the stats on a change of species.
  double bonusSrength = 0, bonusIntelligence = 0, bonusCreativity = 0, bonusCoordination = 0, bonusSpeed = 0,
         bonusFortune = 0;
  std::vector<std::shared_ptr<magic::AbilityMold>> abilities;
  core::OrderedMap<SkillType, std::shared_ptr<Skill>> skills;
  std::weak_ptr<Actor> host;

  MonsterType monsterType() const { return monsterType_; }
  // Sets the species and gives the race fresh copies of its racial skills
  // and abilities.
  void setMonsterType(MonsterType type);
  void assignSkillsAndAbilities();
  // A field copy without abilities or skills (whoever copies reloads them).
  std::shared_ptr<Race> clone() const;
  // The racial abilities that are active techniques.
  std::vector<std::shared_ptr<magic::AbilityMold>> activeAbilities() const;
  // The body plan of the body type, built from the name, mass and maxHP.
  Body getBody() const;
  // Draws a mass in massRange, gives it and maxHP to the host, and builds
  // the body.
  Body getNewBody();
  // Becomes the other species and rolls the host's stats from its
  // template, each plus the other race's bonus.
  void changeInto(const Race& other);

  template <typename Visitor, typename Self>
  static void fields(Visitor& v, Self& self) {
    v("monsterType_", self.monsterType_);
    v("name", self.name);
    v("creatureType", self.creatureType);
    v("bodyType", self.bodyType);
    v("massRange", self.massRange);
    v("hpRange", self.hpRange);
    v("mass", self.mass);
    v("maxHP", self.maxHP);
    v("specialString", self.specialString);
    v("bonusSrength", self.bonusSrength);
    v("bonusIntelligence", self.bonusIntelligence);
    v("bonusCreativity", self.bonusCreativity);
    v("bonusCoordination", self.bonusCoordination);
    v("bonusSpeed", self.bonusSpeed);
    v("bonusFortune", self.bonusFortune);
    v("abilities", self.abilities);
    v("skills", self.skills);
    v("host", self.host);
  }
};

// Ties an ability to the actor that holds it: a spell's caster, any other
// ability's host.
void holdAbility(magic::AbilityMold& ability, const std::shared_ptr<Actor>& actor);

}  // namespace actors
