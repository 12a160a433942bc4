#pragma once
// One trained capacity of an actor: its level, its maximum and what it
// costs to learn and raise.
#include <cstdint>
#include <memory>
#include <string>

#include "core/enums.h"

namespace actors {

struct Skill {
  static constexpr const char* saveClass = "Skill";

  SkillType type = SkillType::None;
  std::string name;  // English name from the skill table
  int32_t level = 0;
  int32_t maxLevel = 0;
  int32_t initialLevel = 0;  // the table's default level
  int32_t cost = 0;
  int32_t aquireCost = 0;
  bool weaponSkill = false;
  bool armorSkill = false;
  bool monsterSkill = false;

  // The name's text, the name itself without one.
  std::string spokenName() const;
  // The skill's description; empty without one.
  std::string description() const;
  std::shared_ptr<Skill> clone() const { return std::make_shared<Skill>(*this); }
  // Speaks its level, how far it can rise and what it does.
  void describe() const;

  template <typename Visitor, typename Self>
  static void fields(Visitor& v, Self& self) {
    v("type", self.type);
    v("name", self.name);
    v("level", self.level);
    v("maxLevel", self.maxLevel);
    v("initialLevel", self.initialLevel);
    v("cost", self.cost);
    v("aquireCost", self.aquireCost);
    v("weaponSkill", self.weaponSkill);
    v("armorSkill", self.armorSkill);
    v("monsterSkill", self.monsterSkill);
  }
};

}  // namespace actors
