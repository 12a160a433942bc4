#pragma once
// Orders for the item maker: a weapon or an armour piece of a type, of a
// quality, made by a species. The further fields the maker carries come
// with it.
#include <optional>
#include <vector>

#include "core/enums.h"

namespace items {

struct WeaponAttributes {
  static constexpr const char* saveClass = "WeaponAttributes";

  WeaponType type = WeaponType::None;
  double quality = 0;
  MonsterType creator = MonsterType::Unspecified;

  template <typename Visitor, typename Self>
  static void fields(Visitor& v, Self& self) {
    v("type", self.type);
    v("quality", self.quality);
    v("creator", self.creator);
  }
};

struct ArmorAttributes {
  static constexpr const char* saveClass = "ArmorAttributes";

  ArmorType type = ArmorType::None;
  double quality = 0;
  MonsterType creator = MonsterType::Unspecified;
  std::vector<MakeUp> jobMaterialRestrictions;  // make-ups the wearer's job forbids
  bool makeChain = false;
  bool makeHide = false;
  bool makeScale = false;
  bool randomHideChainOrScale = false;
  std::optional<MaterialType> material;

  template <typename Visitor, typename Self>
  static void fields(Visitor& v, Self& self) {
    v("type", self.type);
    v("quality", self.quality);
    v("creator", self.creator);
    v("jobMaterialRestrictions", self.jobMaterialRestrictions);
    v("makeChain", self.makeChain);
    v("makeHide", self.makeHide);
    v("makeScale", self.makeScale);
    v("randomHideChainOrScale", self.randomHideChainOrScale);
    v("material", self.material);
  }
};

}  // namespace items
