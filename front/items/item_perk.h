#pragma once
// One magic bonus on a piece of an item: the stat it raises, by how much,
// and the kind of name it gives the item. Rolling, naming and applying
// perks belong to the magic item code; the item core reads the bonuses
// (worth, the description, the best perk of a piece).
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/enum_names.h"
#include "core/enums.h"
#include "items/item_constants.h"

namespace items {

struct ItemPerk {
  static constexpr const char* saveClass = "ItemPerk";

  PerkNameType nameType = PerkNameType::None;
  PerkStat perkStat = PerkStat::None;
  bool applied = false;
  double bonus = 0;
  double minDamage = 0;
  double maxDamage = 0;
  double skillBonus = 0;
  Element element = Element::None;

  // What applying it changed, each value before and after, in the order
  // it was changed, so that taking it off restores them exactly while
  // nothing else moved them. Not saved.
  std::vector<std::pair<double, double>> undo;

  // The stat's member name.
  std::string name() const { return statName(perkStat); }
  // Draws the bonus for the level: a stat or weapon perk in
  // [0.025, 0.05) x level, a hit or magic point perk in [1, 10) x level; a
  // skill perk keeps 0 and draws nothing.
  void setDamageAndBonuses(int32_t level);
  static PerkType getPerkType(PerkStat stat);
  // The stats a perk of that name type may raise.
  static const std::vector<PerkStat>& getPerkNameType(PerkNameType nameType);
  static std::string statName(PerkStat stat) { return std::string(enumName(stat).value_or("")); }
  std::shared_ptr<ItemPerk> clone() const { return std::make_shared<ItemPerk>(*this); }

  template <typename Visitor, typename Self>
  static void fields(Visitor& v, Self& self) {
    v("nameType", self.nameType);
    v("perkStat", self.perkStat);
    v("applied", self.applied);
    v("bonus", self.bonus);
    v("minDamage", self.minDamage);
    v("maxDamage", self.maxDamage);
    v("skillBonus", self.skillBonus);
    v("element", self.element);
  }
};

// How the description speaks a perk's bonus: 1 for the hit and magic point
// maxima (points), the hardness scale for hardness, 100 (a percentage) for
// the rest.
inline double perkTypeMultiplier(PerkStat stat) {
  switch (stat) {
    case PerkStat::HpMax:
    case PerkStat::MpMax: return 1;
    case PerkStat::Hardness: return HARDNESS_PERK_SCALE;
    default: return 100;
  }
}

}  // namespace items
