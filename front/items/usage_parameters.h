#pragma once
// What an item brings to a blow or a block, worked out from its pieces:
// the striking and the defending material, damage, accuracy, quality,
// attack type, the conditions a hit inflicts, fame and the maker.
#include <memory>
#include <vector>

#include "core/enums.h"
#include "items/material.h"

namespace magic {
class ConditionMold;
}

namespace items {

struct UsageParameters {
  static constexpr const char* saveClass = "UsageParameters";

  std::shared_ptr<Material> m;  // the striking material
  double damage = 0;
  double accuracy = 0;
  double targetAccuracy = 0;
  double craftsmanship = 0;
  std::shared_ptr<Material> defenseMaterial;
  AttackType attackType = AttackType::None;
  BodyWeaponType bodyWeaponType = BodyWeaponType::None;
  std::vector<std::shared_ptr<magic::ConditionMold>> effects;  // inflicted on a hit
  double fame = 0;
  MonsterType culture = MonsterType::Unspecified;  // the maker's species
  double speedPenalty = 0;

  double hardness() const { return m ? m->hardness : 0; }
  double defenseHardness() const { return defenseMaterial ? defenseMaterial->hardness : 0; }

  template <typename Visitor, typename Self>
  static void fields(Visitor& v, Self& self) {
    v("m", self.m);
    v("damage", self.damage);
    v("accuracy", self.accuracy);
    v("targetAccuracy", self.targetAccuracy);
    v("craftsmanship", self.craftsmanship);
    v("defenseMaterial", self.defenseMaterial);
    v("attackType", self.attackType);
    v("bodyWeaponType", self.bodyWeaponType);
    v("effects", self.effects);
    v("fame", self.fame);
    v("culture", self.culture);
    v("speedPenalty", self.speedPenalty);
  }
};

}  // namespace items
