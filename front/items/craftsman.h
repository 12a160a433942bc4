#pragma once
// Who made an item and how well: the maker's species and the quality that
// becomes the pieces' craftsmanship.
#include "core/enums.h"

namespace items {

struct CraftsmanLite {
  static constexpr const char* saveClass = "CraftsmanLite";

  MonsterType monsterType = MonsterType::Unspecified;
  double quality = 0;

  template <typename Visitor, typename Self>
  static void fields(Visitor& v, Self& self) {
    v("monsterType", self.monsterType);
    v("quality", self.quality);
  }
};

}  // namespace items
