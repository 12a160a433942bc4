/*
 * Fills the tables through which actors and loot ask about floors. The stored functions look
 * things up when called, so an answer reflects the floors at that moment.
 */
#include "dungeon/dungeon_wiring.h"

#include "actors/actor_deps.h"
#include "actors/player.h"
#include "dungeon/dungeon.h"
#include "dungeon/floors.h"
#include "dungeon/placement.h"
#include "items/inventory.h"
#include "items/loot_deps.h"

namespace dungeon {

void wireFloorServices() {
  actors::ActorDeps& actorsAsk = actors::actorDeps();
  actorsAsk.currentDungeon.set([] { return actors::Player::currentDungeon(); });
  actorsAsk.dungeonFloor.set([](int32_t index) { return dungeonFloor(index); });
  items::LootDeps& loot = items::lootDeps();
  loot.floorNumber.set([](Dungeon& floor) { return floor.floor; });
  loot.randomFreeCellGround.set([](Dungeon& floor) -> InventoryRef {
    std::optional<Point> tile = getRandomFreeCell(floor, false);
    // Without a free cell that has a ground, the answer is null.
    if (!tile || !floor.ground.contains(*tile)) return nullptr;
    return floor.ground(*tile);
  });
}

}  // namespace dungeon
