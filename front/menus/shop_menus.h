#pragma once
// The menus of a dungeon floor's shop: the welcome and the main shop
// menu, the goods to buy, the party's items to sell and the items to
// identify for a fee, each a blocking flow on the selected row.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/task.h"
#include "items/item.h"
#include "menus/menu.h"

namespace actors {
class Actor;
class Player;
}
namespace dungeon {
class Shop;
}

namespace menus {

class MenuController;

inline constexpr int32_t IDENTIFY_COST = 20;

// The keeper's first name as the shop's lines speak it (empty without one).
std::string keeperFirstName(const dungeon::Shop& shop);
// Whether the keeper counts the hero as one of its own or an ally.
bool keeperAllied(const actors::Actor& hero, const actors::Actor& keeper);
// Whether the party has a thief, whom keepers watch.
bool anyThief(const actors::Player& player);

// The fee the shop asks to identify an item: its markup times the cost,
// without fraction.
int32_t identifyFee(const dungeon::Shop& shop);
// A count typed for a stack: nothing when it does not read as a number,
// else the whole part of what was typed.
std::optional<int32_t> typedCount(const std::string& typed);
// The party's items the shop may be offered, highest sell price first
// (at each item's own count), ties in pack order.
items::ItemList sellableItems(const actors::Player& player, const dungeon::Shop& shop);

// Makes the shop the current one, speaks the welcome and opens the main menu.
void mainShopMenu(MenuController& c, std::shared_ptr<dungeon::Shop> shop);
void shopMain(MenuController& c);
void shopBuy(MenuController& c);
void shopSell(MenuController& c);
void chooseItemToIdentify(MenuController& c);

core::Task<void> buyFlow(MenuController* c, std::shared_ptr<Menu> menu, items::ItemPtr item);
core::Task<void> sellFlow(MenuController* c, std::shared_ptr<Menu> menu, items::ItemPtr item);
core::Task<void> identifyFlow(MenuController* c, std::shared_ptr<Menu> menu, items::ItemPtr item);

}  // namespace menus
