#pragma once
// A natural weapon of a species: the item its creatures strike with (a
// bite, a claw, a punch) and the values that make it theirs.
#include <cstdint>
#include <memory>

#include "content/monster_rows.h"
#include "core/enums.h"
#include "items/item.h"

namespace items {

class BodyWeapon {
 public:
  static constexpr const char* saveClass = "BodyWeapon";

  ItemPtr bodyItem;  // the item each creature gets a copy of
  BodyWeaponType type = BodyWeaponType::None;
  double baseDamage = 0;
  double baseAccuracy = 0;
  int32_t attackFrequency = 1;
  double timeUsed = 0;  // the share of a round one attack takes
  double speedPenalty = 0;
  PieceType pieceType = PieceType::None;
  double hardness = 0;
  HardnessType hardnessType = HardnessType::None;
  Element element = Element::None;

  template <typename Visitor, typename Self>
  static void fields(Visitor& v, Self& self) {
    v("bodyItem", self.bodyItem);
    v("type", self.type);
    v("baseDamage", self.baseDamage);
    v("baseAccuracy", self.baseAccuracy);
    v("attackFrequency", self.attackFrequency);
    v("timeUsed", self.timeUsed);
    v("speedPenalty", self.speedPenalty);
    v("pieceType", self.pieceType);
    v("hardness", self.hardness);
    v("hardnessType", self.hardnessType);
    v("element", self.element);
  }
};

// The natural weapon of a template row, with its item and pieces named
// through the natural weapons' names. The conditions its pieces carry come
// with the conditions code.
std::shared_ptr<BodyWeapon> bodyWeaponFromRow(const db::BodyWeaponRow& row);

}  // namespace items
