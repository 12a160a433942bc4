#include "dungeon/dungeon_wiring.h"

#include "dungeon/dungeon.h"
#include "dungeon/placement.h"
#include "items/inventory.h"
#include "items/loot_deps.h"

namespace dungeon {

void wireFloorServices() {
  items::LootDeps& loot = items::lootDeps();
  loot.floorNumber.set([](Dungeon& floor) { return floor.floor; });
  loot.randomFreeCellGround.set([](Dungeon& floor) -> InventoryRef {
    std::optional<Point> tile = getRandomFreeCell(floor, false);
    if (!tile || !floor.ground.contains(*tile)) return nullptr;
    return floor.ground(*tile);
  });
}

}  // namespace dungeon
