// Spent ammunition left on a floor: once the party's quiver of a kind is at
// least as good, ordinary arrows and rocks lying about are worth nothing
// and are taken away, so the party is never asked about them.
#include <algorithm>

#include "actors/player.h"
#include "dungeon/dungeon.h"
#include "items/inventory.h"
#include "items/party_items.h"

namespace items {

void discardSpentAmmo(const actors::Player& player, dungeon::Dungeon* floor) {
  if (!floor) floor = actors::Player::currentDungeon().get();
  if (!floor) return;
  for (const dungeon::InventoryRef& tile : floor->ground) {
    if (!tile) continue;
    std::erase_if(tile->items, [&](const ItemPtr& item) { return item && isSpentAmmo(player, *item); });
  }
}

}  // namespace items
