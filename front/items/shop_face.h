#pragma once
// The little of a shop that buying and equipping at once needs: its unit
// price of an item, its stock, and the line with the gold the player has
// left. The shops implement it.
#include <cstdint>
#include <string>
#include <vector>

#include "items/item.h"
#include "items/wear_advice.h"

namespace actors {
class Player;
}

namespace items {

class ShopFace {
 public:
  virtual ~ShopFace() = default;
  virtual int32_t unitBuyPrice(const Item& item) const = 0;
  virtual ItemList& items() = 0;
  // The line followed by the gold the player has left.
  virtual std::string withGoldRemaining(const std::string& line, const actors::Player& player) const = 0;
};

int32_t shopUnitPrice(const ShopFace& shop, const Item& item);
// Pays, takes the item from the shop into the hero's inventory and puts it
// on the option's part; the lines to speak. With too little gold nothing
// changes and there is nothing to say; a refused item stays the hero's.
std::vector<std::string> buyAndEquip(actors::Player& player, ShopFace& shop, const ItemPtr& item,
                                     const WearOption& option);

}  // namespace items
