#pragma once
// The things of other modules that a floor holds but does not look inside:
// items (on the ground, in rooms, chests waiting to be filled), creatures
// (a room's guardians and captives) and a room's shop. They are held by
// shared pointer, as the save graph shares them, and declared here only;
// their classes belong to the items, actors and shop code.
#include <memory>
#include <vector>

namespace items {
class Item;
class Inventory;
}
namespace actors {
class Actor;
}

namespace dungeon {

class Shop;

// Items in a room or waiting as chests.
using ItemList = std::vector<std::shared_ptr<items::Item>>;
// What lies on one tile: every tile has an inventory of its own, which the
// party's item code reaches as the ground underfoot.
using InventoryRef = std::shared_ptr<items::Inventory>;
using ActorList = std::vector<std::shared_ptr<actors::Actor>>;

}  // namespace dungeon
