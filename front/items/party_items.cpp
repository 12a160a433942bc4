#include "items/party_items.h"

#include "actors/actor.h"
#include "actors/player.h"
#include "items/item_deps.h"
#include "items/quiver.h"

namespace items {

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

void playerItemAdd(const actors::Player& player, const ItemPtr& item, QuiverSpeech speech) {
  if (!item) return;
  if (item->isOrdinaryAmmo()) {
    addToQuiver(player, item, speech);
    return;
  }
  auto pack = packOf(player);
  if (!pack) return;
  pack->add(item);
  pack->combineStackableItems();
}

void dropItem(const actors::Player& player, const ItemPtr& item, int32_t count, bool vanishAmmo) {
  if (!item || isSpentAmmo(player, *item)) return;
  if (item->stackable) {
    item->inStack -= count;
    ItemPtr dropped = item->clone();
    dropped->inStack = count;
    if (vanishAmmo && dropped->type == ItemType::Ammunition) return;
    auto ground = itemDeps().getPlayerLocationInventory();
    if (!ground) return;
    ground->add(dropped);
    ground->combineStackableItems();
    return;
  }
  auto ground = itemDeps().getPlayerLocationInventory();
  if (!ground) return;
  ground->add(item);
  ground->combineStackableItems();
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
  return quiver && quiver.get() != &item && quiver->ammoRating() >= item.ammoRating();
}

}  // namespace items
