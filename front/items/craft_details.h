#pragma once
// A species' crafting profile: how advanced its makers are, how rare each
// weapon and armour type is among what they make, and the materials they
// may not use.
#include <cstdint>
#include <vector>

#include "core/enums.h"
#include "core/ordered_map.h"

namespace items {

struct CraftDetails {
  static constexpr const char* saveClass = "CraftDetails";

  int32_t materialSophistication = 0;
  core::OrderedMap<WeaponType, double> weapons;  // type to rarity
  core::OrderedMap<ArmorType, double> armors;
  std::vector<MakeUp> makeUpRestrictions;

  template <typename Visitor, typename Self>
  static void fields(Visitor& v, Self& self) {
    v("materialSophistication", self.materialSophistication);
    v("weapons", self.weapons);
    v("armors", self.armors);
    v("makeUpRestrictions", self.makeUpRestrictions);
  }
};

}  // namespace items
