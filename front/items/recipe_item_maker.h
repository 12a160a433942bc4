#pragma once
// The item maker the game runs with: the ItemMaker the actors call,
// answered by the recipes (maker.h).
#include <memory>

#include "items/item_maker.h"

namespace items {

class RecipeItemMaker : public ItemMaker {
 public:
  ItemPtr weapon(const WeaponAttributes& order) override;
  ItemPtr armor(const ArmorAttributes& order) override;
  WearType wearTypeFor(ArmorType type) const override;
  bool isPair(ArmorType type) const override;
  ItemPtr chestKey() override;
  WeaponType chooseWeaponForActor(const CraftDetails& profile, const actors::Actor& actor) override;
  WeaponType chooseWeapon(const CraftDetails& profile, const actors::Job& job) override;
  void makeMagicAmmo(Item& ammo, int32_t level) override;
};

// Fills actorDeps' itemMaker and getCraftsman with the recipes, registers
// the item module's special treasures and fills actorDeps'
// getSpecialTreasureFromType from that registry.
void wireItemMaker();

}  // namespace items
