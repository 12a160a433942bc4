/*
 * Treats the heroes' separate inventories as one by walking the party in order, passing over empty
 * hero slots. New things go into the single pack chosen by packOf, except ordinary ammunition,
 * which takes the quiver's path. The quiver is no separate store: it is the first matching
 * ammunition found in that walk, and other ammunition is judged against it.
 */
#include "items/party_items.h"

#include <algorithm>

#include "actors/actor.h"
#include "actors/player.h"
#include "items/item_deps.h"
#include "items/quiver.h"

namespace items {

// The new inventory shares the item objects: removing an item from it leaves the heroes' packs
// alone, but changing an item changes theirs.
Inventory playerInventory(const actors::Player& player) {
  Inventory all;
  for (const auto& hero : player.hero)
    if (hero && hero->inv)
      for (const auto& i : hero->inv->items) all.items.push_back(i);
  return all;
}

std::shared_ptr<actors::Actor> partyCarrier(const actors::Player& player) {
  if (auto leader = player.leader()) return leader;
  for (const auto& hero : player.hero)
    if (hero && !hero->dead && hero->summonedBy.expired()) return hero;
  return nullptr;
}

std::shared_ptr<Inventory> packOf(const actors::Player& player) {
  // A carrier without an inventory gives null here; the search does not move on to another hero.
  if (auto carrier = partyCarrier(player)) return carrier->inv;
  for (const auto& hero : player.hero)
    if (hero) return hero->inv;
  return nullptr;
}

bool partyHolds(const actors::Player& player, const Item& item) {
  for (const auto& hero : player.hero)
    if (hero && hero->inv && hero->inv->holds(item)) return true;
  return false;
}

void playerItemRemoveFrom(const actors::Player& player, const Item& item) {
  // A stack of 5 stays where it is, and a stack of 1 or 0 is removed.
  if (item.stackable && item.inStack > 1) return;
  for (const auto& hero : player.hero)
    if (hero && hero->inv) hero->inv->remove(item);
}

void playerItemRemove(const Item& item) {
  auto player = itemDeps().getPlayer();
  if (!player) return;
  for (const auto& hero : player->hero)
    if (hero && hero->inv)
      while (hero->inv->remove(item)) {
      }
}

bool playerItemAdd(const actors::Player& player, const ItemPtr& item, QuiverSpeech speech) {
  if (!item) return false;
  if (item->isOrdinaryAmmo()) return addToQuiver(player, item, speech) != QuiverResult::Discarded;
  auto pack = packOf(player);
  if (!pack) return false;
  pack->add(item);
  pack->combineStackableItems();
  return true;
}

bool dropItem(const actors::Player& player, const ItemPtr& item, int32_t count, bool vanishAmmo) {
  if (!item || isSpentAmmo(player, *item)) return false;
  if (item->stackable) {
    // A saved or miscounted stack never drops more than it holds, nor
    // makes items out of nothing.
    count = std::min(count, item->inStack);
    if (count <= 0) return false;
    // The copy is made (and its id drawn) even when it is lost at once.
    ItemPtr dropped = item->clone();
    // Dropping 3 of 7 puts 3 in the copy and leaves 4; asking for 10 moves all 7 and leaves an
    // empty stack for the caller to remove.
    dropped->inStack = count;
    if (vanishAmmo && item->type == ItemType::Ammunition) {
      item->inStack -= count;
      return true;
    }
    auto ground = itemDeps().getPlayerLocationInventory();
    // Checked before the count is lowered, so a drop with no ground loses nothing.
    if (!ground) return false;
    item->inStack -= count;
    ground->add(dropped);
    ground->combineStackableItems();
    return true;
  }
  auto ground = itemDeps().getPlayerLocationInventory();
  if (!ground) return false;
  // Here the item object itself goes to the ground, not a copy, so it is in two places until the
  // caller removes it from its owner.
  ground->add(item);
  ground->combineStackableItems();
  return true;
}

ItemPtr partyQuiver(const actors::Player& player, StackType kind) {
  for (const auto& hero : player.hero)
    if (hero && hero->inv)
      for (const auto& i : hero->inv->items)
        if (i && i->isOrdinaryAmmo() && i->stackType == kind) return i;
  return nullptr;
}

bool isSpentAmmo(const actors::Player& player, const Item& item) {
  if (!item.isOrdinaryAmmo()) return false;
  ItemPtr quiver = partyQuiver(player, item.stackType);
  // The quiver is never spent against itself. Against a quiver rated 5, other ammunition of its
  // kind rated 5 is spent and one rated 6 is not.
  return quiver && quiver.get() != &item && quiver->ammoRating() >= item.ammoRating();
}

}  // namespace items
