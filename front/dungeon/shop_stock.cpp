// Rolling a shop's stock: staples, bounded slots for the party, the kind
// of goods its type sells, and special ammunition.
#include <algorithm>
#include <cmath>

#include "actors/actor.h"
#include "core/random.h"
#include "dungeon/dungeon_deps.h"
#include "dungeon/floor_makers.h"
#include "dungeon/shop.h"
#include "dungeon/tuning.h"
#include "items/inventory.h"
#include "items/magic_items.h"
#include "items/maker.h"
#include "items/material_registry.h"
#include "items/piece.h"
#include "items/potions.h"

namespace dungeon {

namespace {

// Passes null through, which shelve then ignores.
items::ItemPtr stackOf(items::ItemPtr item, int32_t count) {
  if (item) item->inStack = count;
  return item;
}

}  // namespace

void Shop::shopMagicCheck(items::Item& item) {
  // Drawn for every item, before its type is tested, so the number of draws here does not depend
  // on what was rolled.
  double draw = core::nextRandom();
  // The level passed on is at least 1 for floor 0 and deeper: a product of 2.7 is cut to 2 and
  // gives 3.
  if (draw < magicChance && (item.type == ItemType::Weapon || item.type == ItemType::Armor))
    items::makeMagic(item, static_cast<int32_t>(std::trunc(floor * SET_MAGIC_FLOOR_DIVISOR)) + 1);
}

void Shop::shelve(const items::ItemPtr& item) {
  if (!item) return;
  // Potions and scrolls have no pieces, hence no craftsmanship to raise.
  if (!item->body.empty() && item->body.front())
    item->changeCraftsmanship(item->body.front()->craftsmanship * quality);
  // Value is tested last, so worth is read after the craftsmanship and magic changes, and goods
  // that round to a price of 0 are dropped.
  shopMagicCheck(*item);
  if (hasValue(*item)) stock.push_back(item);
}

void Shop::stockStaples() {
  int32_t healing = core::randomInt(2, 6);
  shelve(stackOf(items::potionOfStackType(StackType::HealingPotion), healing));
  int32_t cures = core::randomInt(1, 4);
  shelve(stackOf(items::potionOfStackType(StackType::ZombieRotPotion), cures));
  // The count is drawn even when no scroll maker is wired, which keeps the draws the same in both
  // cases.
  int32_t scrolls = core::randomInt(1, 5);
  if (dungeonDeps().newIdentifyScroll.wired()) shelve(stackOf(dungeonDeps().newIdentifyScroll(), scrolls));
}

// Follows the ammunition the party's heroes use, where any kind but rocks becomes arrows. When the
// party gives no kinds, a draw of 0 to 2 means arrows and 3 means rocks. Null without makers.
items::ItemPtr Shop::specialAmmunition() {
  auto kinds = partyAmmunitionTypes(party());
  WeaponType kind;
  if (auto chosen = core::pick(kinds)) {
    kind = *chosen == StackType::Rock ? WeaponType::Rock : WeaponType::Arrow;
  } else {
    kind = core::randomInt(0, 4) < 3 ? WeaponType::Arrow : WeaponType::Rock;
  }
  auto maker = core::pick(itemMakers);
  if (!maker) return nullptr;
  return items::maker::ammunition(kind, *maker, floor, true);
}

// Stock should be rolled through here and not by rollShelves directly, which would miss the
// floor's material context.
void Shop::generateItems() {
  items::withMaterialFloor(items::MaterialFloor::at(floor), [this] { rollShelves(); });
}

void Shop::rollShelves() {
  // A roll that shelves nothing is tried again, but makers whose goods are
  // all worthless would never shelve anything: after that many empty rolls
  // the shop stays empty.
  for (int32_t attempt = 0; attempt <= kEmptyShelfRolls; ++attempt) {
    // Discards the old stock on a restock as well as the leftovers of an earlier attempt.
    stock.clear();
    // Read again on each roll, since the floor may have changed after construction, as it does for
    // the town store.
    itemMakers = floorItemMakers(floor);
    if (type == ShopType::General) stockStaples();
    RandomItemType gear = type == ShopType::Weapon  ? RandomItemType::Weapon
                          : type == ShopType::Armor ? RandomItemType::Armor
                                                    : RandomItemType::None;
    auto heroes = party();
    // The first rolls go to goods suited to the heroes and the rest follow the shop's type.
    // Without heroes, all of them follow the type.
    int32_t bounded = heroes.empty() ? 0 : SHOP_PARTY_BOUNDED_SLOTS;
    // This counts rolls, not items: a null or worthless result uses up its roll, so the shelves
    // can hold fewer.
    for (int32_t roll = 0; roll < SHOP_STOCK_ROLLS; ++roll) {
      if (bounded > 0) {
        --bounded;
        shelve(partySuitedItem(gear, itemMakers, heroes));
        continue;
      }
      if (type == ShopType::Weapon) {
        double draw = core::nextRandom();
        if (draw < SHOP_SPECIAL_AMMO_CHANCE) {
          shelve(specialAmmunition());
        } else {
          shelve(items::maker::getRandomItemOfType(RandomItemType::Weapon, floor, itemMakers));
        }
      } else if (type == ShopType::Armor) {
        shelve(items::maker::getRandomItemOfType(RandomItemType::Armor, floor, itemMakers));
      } else {
        auto item = items::maker::getRandomItemOfType(RandomItemType::None, floor, itemMakers);
        // Ordinary ammunition is swapped out here: a draw of 0.1 makes it special ammunition, 0.25
        // or more a random potion.
        if (item && item->isOrdinaryAmmo()) {
          double draw = core::nextRandom();
          item = draw < 0.25 ? specialAmmunition() : items::maker::randomPotion();
        }
        shelve(item);
      }
    }
    // The first attempt plus kEmptyShelfRolls further ones make 11 at most.
    if (!stock.empty()) break;
  }
  // Merging waits for the final shelves, so that like items from separate rolls are brought
  // together.
  items::combineLikeItems(stock);
  for (const auto& item : stock)
    if (item) item->setIdentified(true);
}

}  // namespace dungeon
