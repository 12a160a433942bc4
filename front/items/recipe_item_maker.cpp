/*
 * Answers the ItemMaker interface by forwarding to the module's free functions; only the chest key
 * is built in place. wireItemMaker puts one shared maker into actorDeps, beside callbacks for
 * craftsmen and special treasures, so callers there reach the recipes without naming them.
 */
#include "items/recipe_item_maker.h"

#include "actors/actor_deps.h"
#include "items/chest_key.h"
#include "items/goblin_card.h"
#include "items/item_deps.h"
#include "items/special_treasure.h"
#include "items/magic_items.h"
#include "items/maker.h"

namespace items {

ItemPtr RecipeItemMaker::weapon(const WeaponAttributes& order) { return maker::weapon(order); }
ItemPtr RecipeItemMaker::armor(const ArmorAttributes& order) { return maker::armor(order); }
WearType RecipeItemMaker::wearTypeFor(ArmorType type) const { return maker::wearTypeFor(type); }
bool RecipeItemMaker::isPair(ArmorType type) const { return maker::isPair(type); }
ItemPtr RecipeItemMaker::chestKey() { return std::make_shared<ItemChestKey>(); }
WeaponType RecipeItemMaker::chooseWeaponForActor(const CraftDetails& profile, const actors::Actor& actor) {
  return maker::chooseWeaponForActor(profile, actor);
}
WeaponType RecipeItemMaker::chooseWeapon(const CraftDetails& profile, const actors::Job& job) {
  return maker::chooseWeapon(profile, job);
}
// The items:: qualifier is needed: a bare makeMagicAmmo would find this member first and recurse
// without end.
void RecipeItemMaker::makeMagicAmmo(Item& ammo, int32_t level) { items::makeMagicAmmo(ammo, level); }

void wireItemMaker() {
  auto made = std::make_shared<RecipeItemMaker>();
  actors::ActorDeps& deps = actors::actorDeps();
  deps.itemMaker.set([made] { return std::shared_ptr<ItemMaker>(made); });
  deps.getCraftsman.set([](const actors::MonsterTemplate& t) { return maker::getCraftsman(t); });
  registerItemTreasures();
  // A foe's treasure is made for the game's unlocked list.
  deps.getSpecialTreasureFromType.set([](SpecialItemId id) {
    // Looked up at each call, not at wiring, so the list wired at that moment is used; with none
    // wired the maker gets a null context.
    auto list = itemDeps().unlockedList.wired() ? itemDeps().unlockedList() : nullptr;
    return getSpecialTreasureFromType(id, list);
  });
}

}  // namespace items
