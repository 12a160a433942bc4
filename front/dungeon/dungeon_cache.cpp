// Furnishing the floors: chests, the starter cache, item piles and the
// cache of items owed back to a floor.
#include "dungeon/dungeon_cache.h"

#include <cmath>

#include "core/global_reset.h"
#include "core/random.h"
#include "dungeon/dungeon_deps.h"
#include "dungeon/placement.h"
#include "dungeon/tuning.h"
#include "items/inventory.h"
#include "items/magic_items.h"
#include "items/maker.h"
#include "items/material_registry.h"
#include "items/potions.h"

namespace dungeon {

namespace {

// The record is built on first use. The reset hook assigns a fresh DungeonCache over it, so
// references from dungeonCache() stay valid and then see empty lists.
DungeonCache& record() {
  static DungeonCache r;
  return r;
}
const core::ResetHook kReset([] { record() = DungeonCache(); });

// A chest of ordinary make, of any wood and metal that may be found.
constexpr double kChestQuality = 1;
constexpr double kChestRarity = 1;

// Whatever the block makes is made under this floor's material context. Calls may nest, as when
// distributeChests reaches placeChest.
template <typename Block>
void onFloor(const Dungeon& floor, Block&& block) {
  items::withMaterialFloor(items::MaterialFloor::at(floor.floor), block);
}

// A visited tile drawn uniformly from the whole grid (x, then y), drawn
// again until it is one; nothing, without drawing, when there is none.
std::optional<Point> randomVisitedTile(const Dungeon& floor) {
  const Grid<Cell>& tiles = floor.inflatedGrid;
  bool any = false;
  for (const Cell& t : tiles) any = any || t.visited;
  if (!any) return std::nullopt;
  // The scan above found at least one visited tile, so redrawing must end. The number of draws
  // varies with how much of the grid is visited.
  while (true) {
    const int32_t x = core::randomInt(0, tiles.width());
    const int32_t y = core::randomInt(0, tiles.height());
    if (tiles(x, y).visited) return Point{x, y};
  }
}

items::Inventory* groundOf(Dungeon& floor, Point tile) {
  return floor.ground.contains(tile) ? floor.ground(tile).get() : nullptr;
}

}  // namespace

DungeonCache& dungeonCache() { return record(); }

DungeonCache::DungeonCache() : cache(static_cast<size_t>(MAX_DUNGEON_DEPTH)) {}

// Grows only: floor 12 needs 13 lists, and a longer cache keeps its length. A negative floor
// changes nothing, so callers must still check before indexing.
void DungeonCache::ensureFloor(int32_t floor) {
  if (floor < 0) return;
  if (cache.size() <= static_cast<size_t>(floor)) cache.resize(static_cast<size_t>(floor) + 1);
}

void DungeonCache::add(int32_t floor, items::ItemPtr item) {
  if (floor < 0 || !item) return;
  ensureFloor(floor);
  cache[static_cast<size_t>(floor)].push_back(std::move(item));
}

// Items that could not be made are skipped, so the chest may end up with fewer than count.
void fillChest(items::Item& chest, int32_t floor, const std::vector<MonsterType>& makers, const Heroes& heroes) {
  const auto lock = static_cast<int32_t>(chest.lockDifficulty);
  int32_t count = core::randomInt(1, 4);
  // Integer division sets the steps: lock 2 adds 1 + 0, lock 3 adds 1 + 1, and lock 7 adds 1 + 2,
  // giving 4 to 6 items.
  count += lock < 1 ? 0 : 1 + lock / 3;
  const int32_t suited = heroes.empty() ? 0 : (count >= 3 ? 2 : 1);
  for (int32_t i = 0; i < count; ++i) {
    items::ItemPtr item;
    if (makers.empty()) {
      item = items::maker::randomPotion();
    } else if (i < suited) {
      item = partySuitedItem(RandomItemType::None, makers, heroes);
      if (item) {
        // partySuitedItem returns plain gear, so floor and magic are set here; randomFloorFind
        // does both itself.
        item->floorGenerated = floor;
        items::makeMagic(*item, floorMagicLevel(floor));
      }
    } else {
      item = randomFloorFind(floor, makers);
    }
    if (item) chest.contains.push_back(std::move(item));
  }
}

// The chest gets its lock and gold but no items yet. The ground and pendingChests share the same
// chest, which is how stockFloor later fills the one lying on the floor.
items::ItemPtr DungeonCache::placeChest(Dungeon& floor, items::Inventory& inventory, std::optional<int32_t> lock) {
  items::ItemPtr chest;
  onFloor(floor, [&] {
    chest = items::maker::chest(kChestQuality, kChestRarity);
    int32_t difficulty = 0;
    if (lock) {
      // A given lock skips both lock draws, which shifts every later draw of the seed.
      difficulty = *lock;
    } else {
      const double lockRoll = core::randomFloat();
      if (lockRoll < LOCKED_CHEST_CHANCE) difficulty = core::randomInt(1, lockDifficultyCeiling(floor.floor) + 1);
    }
    chest->lockDifficulty = difficulty;
    // The upper bound is exclusive: floor 0 gives 0 to 4 gold, floor 3 gives 0 to 19.
    chest->goldContained = core::randomInt(0, 5 * (floor.floor + 1));
    inventory.add(chest);
    floor.pendingChests.push_back(chest);
  });
  return chest;
}

// The cached items are laid but not removed from their list; distribute and distributeFloor clear
// it afterwards.
void DungeonCache::distributeChests(Dungeon& floor, bool secretRoomChests) {
  onFloor(floor, [&] {
    if (secretRoomChests)
      for (const auto& room : floor.rooms)
        if (room && room->secret && !room->isShop)
          if (items::Inventory* ground = groundOf(floor, room->firstTile())) placeChest(floor, *ground);
    ensureFloor(floor.floor);
    // ensureFloor ignores a negative floor, so this return must come before the cache is indexed.
    if (floor.floor < 0) return;
    for (const items::ItemPtr& item : cache[static_cast<size_t>(floor.floor)]) {
      if (!item) continue;
      std::optional<Point> tile = randomVisitedTile(floor);
      if (!tile) break;
      item->floorGenerated = floor.floor;
      floor.ground(*tile)->add(item);
    }
  });
}

void DungeonCache::placeStarterCache(Dungeon& floor, std::optional<Point> tile) {
  onFloor(floor, [&] {
    // Each stack is drawn whether or not its item could be made, so that the
    // draws stay in step.
    const items::ItemPtr stacks[] = {items::potionOfStackType(StackType::HealingPotion),
                                     items::potionOfStackType(StackType::ZombieRotPotion),
                                     dungeonDeps().newIdentifyScroll()};
    // Exclusive upper bounds: 1 to 5, 1 to 3 and 1 to 5 in a stack.
    const int32_t sizes[] = {6, 4, 6};
    for (size_t i = 0; i < 3; ++i) {
      const int32_t count = core::randomInt(1, sizes[i]);
      if (stacks[i]) stacks[i]->inStack = count;
    }
    if (!tile) tile = getRandomFreeCell(floor, false);
    items::Inventory* ground = tile ? groundOf(floor, *tile) : nullptr;
    if (!ground) return;
    for (const items::ItemPtr& item : stacks)
      if (item) ground->add(item);
  });
}

void DungeonCache::placeFloorItemPiles(Dungeon& floor) {
  onFloor(floor, [&] {
    // The first pile passes its roll for certain, since 1 to 5 is never at most 0. With five made,
    // upper is 7 and only a 6 goes on; with six made, no roll from 1 to 6 can, so the loop ends.
    for (int32_t made = 0;; ++made) {
      const auto upper = 6 + static_cast<int32_t>(std::trunc((made + 1) * 0.2));
      const int32_t roll = core::randomInt(1, upper);
      if (roll <= made) return;
      std::optional<Point> tile = getRandomFreeCell(floor, true);
      if (!tile) return;
      items::maker::placeItemPileAt(floor.floor, *floor.ground(*tile));
    }
  });
}

// Each stage covers all floors before the next begins, and this order fixes which draws each floor
// receives. The starter floor is drawn even if that floor turns out to be absent.
void DungeonCache::distribute(const std::vector<std::shared_ptr<Dungeon>>& floors) {
  for (const auto& floor : floors)
    if (floor) distributeChests(*floor, true);
  const int32_t starter = core::randomInt(0, 2);
  if (static_cast<size_t>(starter) < floors.size() && floors[static_cast<size_t>(starter)])
    placeStarterCache(*floors[static_cast<size_t>(starter)]);
  for (const auto& floor : floors)
    if (floor) placeFloorItemPiles(*floor);
  for (auto& list : cache) list.clear();
}

// Clears this floor's list only, once its items are laid, so that what other floors are owed
// survives.
void DungeonCache::distributeFloor(Dungeon& floor, bool secretRoomChests) {
  distributeChests(floor, secretRoomChests);
  placeFloorItemPiles(floor);
  if (floor.floor >= 0 && static_cast<size_t>(floor.floor) < cache.size())
    cache[static_cast<size_t>(floor.floor)].clear();
}

// A non-empty pendingChests marks a floor as not yet stocked. Clearing it at the end makes later
// visits return at once, without drawing.
void DungeonCache::stockFloor(Dungeon& floor, const Heroes& heroes) {
  if (floor.pendingChests.empty()) return;
  onFloor(floor, [&] {
    const std::vector<MonsterType> makers = floorItemMakers(floor.floor);
    for (const items::ItemPtr& chest : floor.pendingChests)
      if (chest) fillChest(*chest, floor.floor, makers, heroes);
    floor.pendingChests.clear();
  });
}

}  // namespace dungeon
