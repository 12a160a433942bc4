#pragma once
// Furnishing: what is put on the floors. Chests in secret rooms, filled
// when the party first arrives so that some of their contents suit it;
// the starter cache of potions and scrolls; random item piles; and the
// items a floor is owed back (the cache). Every operation runs under the
// floor's material context, and every draw is the random source's, in
// order, so that a seeded campaign is furnished alike every time.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "dungeon/dungeon.h"
#include "dungeon/floor_makers.h"
#include "dungeon/point.h"
#include "items/item.h"

namespace items {
class Inventory;
}

namespace dungeon {

class DungeonCache {
 public:
  static constexpr const char* saveClass = "DungeonCache";

  // Per floor, the items to be laid on it again; MAX_DUNGEON_DEPTH lists
  // at first.
  std::vector<items::ItemList> cache;

  DungeonCache();

  // Grows the cache to hold that floor.
  void ensureFloor(int32_t floor);
  // An item to be laid on that floor when it is next furnished.
  void add(int32_t floor, items::ItemPtr item);

  // A new campaign: chests (secret rooms too) on every floor, the starter
  // cache on floor 0 or 1, item piles on every floor, and an empty cache.
  void distribute(const std::vector<std::shared_ptr<Dungeon>>& floors);
  // A floor made during a run: its chests, its item piles, and its cache
  // emptied.
  void distributeFloor(Dungeon& floor, bool secretRoomChests = true);
  // A chest (lock drawn unless given) in every secret room that is no shop
  // when asked, then the floor's cache laid on random visited tiles.
  void distributeChests(Dungeon& floor, bool secretRoomChests = true);
  // A new chest with a lock (drawn when not given: locked half the time,
  // up to the floor's ceiling) and a little gold, put into the inventory
  // and among the floor's pending chests.
  items::ItemPtr placeChest(Dungeon& floor, items::Inventory& inventory, std::optional<int32_t> lock = std::nullopt);
  // Healing potions, zombie-rot cures and identify scrolls on the tile, or
  // on a random hall tile that is not hidden; nothing on a floor without
  // one.
  void placeStarterCache(Dungeon& floor, std::optional<Point> tile = std::nullopt);
  // Piles on random hall tiles (hidden ones too), one after another while
  // a draw that grows slowly with their number exceeds it: 1 to 6.
  void placeFloorItemPiles(Dungeon& floor);
  // The party arrives: every pending chest of the floor is filled for it,
  // once.
  void stockFloor(Dungeon& floor, const Heroes& heroes);

  template <typename Visitor, typename Self>
  static void fields(Visitor& v, Self& self) {
    v("cache", self.cache);
  }
};

// The one record of the run.
DungeonCache& dungeonCache();

// The items of a chest of that lock on the floor: 1 to 3, one more from
// lock 1 and one more every three locks; the first one or two suited to
// the heroes (none without heroes); a random potion each without makers.
void fillChest(items::Item& chest, int32_t floor, const std::vector<MonsterType>& makers, const Heroes& heroes);

}  // namespace dungeon
