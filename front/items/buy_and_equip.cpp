/*
 * Sells a shop item to the player and puts it on the chosen hero in one step, returning the lines
 * to show. Payment and hand-over come first, so a refusal to equip does not undo the sale.
 */
#include <algorithm>

#include "actors/actor.h"
#include "actors/player.h"
#include "items/equip_result.h"
#include "items/inventory.h"
#include "items/shop_face.h"
#include "text/text.h"

namespace items {

int32_t shopUnitPrice(const ShopFace& shop, const Item& item) { return shop.unitBuyPrice(item); }

std::vector<std::string> buyAndEquip(actors::Player& player, ShopFace& shop, const ItemPtr& item,
                                     const WearOption& option) {
  std::vector<std::string> lines;
  // No lines at all means nothing was bought, here or for want of gold below.
  if (!item || !option.hero || !option.part) return lines;
  int32_t price = shopUnitPrice(shop, *item);
  if (player.gold() < price) return lines;
  player.setGold(player.gold() - price);
  ItemList& stock = shop.items();
  // Matches by pointer, so an equal item elsewhere in the stock stays.
  stock.erase(std::remove(stock.begin(), stock.end(), item), stock.end());
  // Paid for, it is the hero's before anything can refuse it.
  if (!option.hero->inv->holds(*item)) option.hero->inv->add(item);
  lines.push_back(shop.withGoldRemaining(text::text("menus.shop.bought", {{"item", item->name()}}), player));
  EquipResult result = option.hero->equipOn(item, option.part);
  // The hero keeps the item unworn, and the reason follows the purchase line.
  if (!result.equipped) {
    lines.push_back(result.reason);
    return lines;
  }
  const char* key = item->type == ItemType::Weapon ? "explore.wear.wields" : "explore.wear.wears";
  lines.push_back(text::text(key, {{"name", heroFirstName(*option.hero)}, {"item", item->name()}}));
  for (const auto& off : result.removedItemList)
    if (off) lines.push_back(toPackLine(*off, player.hero));
  return lines;
}

}  // namespace items
