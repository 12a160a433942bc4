#pragma once
// The floors' measured work, shared by the benchmark and the timing
// program that runs natively and in the page build: a new campaign's 25
// standard floors, the longest path on the deepest floor and a 25 by 25
// blueprint.
#include <string>
#include <vector>

#include "core/random.h"
#include "dungeon/placement.h"
#include "dungeon/standard_floors.h"

namespace bench {

inline std::vector<std::shared_ptr<dungeon::Dungeon>> campaignFloors(double seed) {
  return core::withSeed(seed, [] { return dungeon::createStandardDungeonFloors(); });
}

// The start and the tile farthest from it on floor 24: the longest search.
struct LongPath {
  std::shared_ptr<dungeon::Dungeon> floor;
  dungeon::Point from, to;
};

inline LongPath longestPath(double seed) {
  LongPath lp;
  lp.floor = core::withSeed(seed, [] { return dungeon::makeStandardFloor(24); });
  lp.from = lp.floor->rooms.front()->firstTile();
  lp.to = dungeon::stepsFrom(*lp.floor, lp.from, true).reached().back();
  return lp;
}

// A 25 by 25 blueprint: five rooms along a winding corridor with doors,
// spots and a secret door opened from a spot.
inline std::string twentyFiveBlueprint() {
  static const char* const rows[25] = {
      "#########################",
      "#AAA+...............+BBB#",
      "#AAA#...............#BBB#",
      "#AAA#.......a.......#BBB#",
      "#####.###########.#######",
      "#####.###########.#######",
      "#####.###########.#######",
      "#####.###########.#######",
      "#####.###########.#######",
      "#####.###########.#######",
      "#####.###########.#######",
      "#####.....+CCC+...#######",
      "#####.###########.#######",
      "#####.###########.#######",
      "#####.###########.#######",
      "#####.###########.#######",
      "#####.###########.#######",
      "#####.###########.#######",
      "#####.###########.#######",
      "#####.###########.#######",
      "#####.###########.#######",
      "#DDD+..........b=.+EEEEE#",
      "#DDD###############EEEEE#",
      "#DDD###############EEEEE#",
      "#########################",
  };
  std::string json = "{\"id\": \"bench\", \"name\": \"Bench\", \"map\": [";
  for (size_t i = 0; i < 25; ++i) json += std::string(i ? ", \"" : "\"") + rows[i] + "\"";
  json += "], \"rooms\": {\"A\": {\"start\": true, \"name\": \"Hall\"}, \"E\": {\"down\": true}, \"C\": {\"lair\": true}},"
          " \"spots\": {\"a\": {\"say\": \"Drip.\"}, \"b\": {\"opens\": true, \"chest\": 2}}}";
  return json;
}

}  // namespace bench
