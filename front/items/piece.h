#pragma once
// One component of an item: a blade, a shaft, a defence plate, the flesh of
// a severed limb. A piece owns its material (a copy, never the registry's),
// and its mass is the given mass times that material's density, so the
// material is set first.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/enums.h"
#include "items/item_perk.h"
#include "items/material.h"

namespace magic {
class ConditionMold;
}

namespace items {

class Piece {
 public:
  static constexpr const char* saveClass = "Piece";

  std::string name;
  PieceType type = PieceType::None;
  std::shared_ptr<Material> m;
  double mass_ = 0;
  double hp = 0;
  double size = 0;
  int32_t id = 0;
  double craftsmanship = 0;  // the quality factor
  double sharpness = 0;
  double worth = 0;
  double condition = 0;
  double density = 0;
  double balance = 0;
  double fame = 0;
  std::vector<std::shared_ptr<Piece>> contains;  // the gems set in it
  bool breakable = false;
  bool broken = false;
  MonsterType culture = MonsterType::Unspecified;  // the maker's species
  std::shared_ptr<magic::ConditionMold> effect;    // inflicted on a hit
  std::vector<std::shared_ptr<ItemPerk>> perks;
  std::string identifiedName;
  bool identified = false;

  double mass() const { return mass_; }
  // Stores value times the material's density (value itself without a
  // material or with density 0). Rescaling divides by the density first.
  void setMass(double value);

  // The perk with the largest bonus + 0.25 x skill bonus, the first on
  // ties; null without perks.
  std::shared_ptr<ItemPerk> getBestPerk() const;
  // A copy with its own material, gems and perks. The effect stays shared
  // until conditions can copy themselves.
  std::shared_ptr<Piece> clone() const;

  template <typename Visitor, typename Self>
  static void fields(Visitor& v, Self& self) {
    v("name", self.name);
    v("type", self.type);
    v("m", self.m);
    v("mass_", self.mass_);
    v("hp", self.hp);
    v("size", self.size);
    v("id", self.id);
    v("craftsmanship", self.craftsmanship);
    v("sharpness", self.sharpness);
    v("worth", self.worth);
    v("condition", self.condition);
    v("density", self.density);
    v("balance", self.balance);
    v("fame", self.fame);
    v("contains", self.contains);
    v("breakable", self.breakable);
    v("broken", self.broken);
    v("culture", self.culture);
    v("effect", self.effect);
    v("perks", self.perks);
    v("identifiedName", self.identifiedName);
    v("identified", self.identified);
  }
};

}  // namespace items
