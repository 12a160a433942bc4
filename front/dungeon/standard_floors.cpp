/*
 * Picks a floor's settings from a table by depth and builds a Dungeon from them, for one index or
 * for a whole run in order.
 */
#include "dungeon/standard_floors.h"

#include <limits>

namespace dungeon {

// The ranges must stay sorted and without gaps, since the first matching row wins. Floor 5 falls
// in the row 3 to 6: 12 by 12 cells with 4 to 5 rooms.
const std::vector<StandardFloorRow>& standardFloorTable() {
  static const std::vector<StandardFloorRow> rows = {
      {0, 0, true, {10, 10}, {2, 3}, {3, 6}, 30, 7, true},
      {1, 1, false, {12, 12}, {2, 4}, {4, 5}, 50, 3, false},
      {2, 2, false, {14, 14}, {2, 4}, {5, 7}, 20, 3, false},
      {3, 6, false, {12, 12}, {2, 4}, {4, 5}, 20, 3, true},
      {7, 9, false, {12, 12}, {2, 4}, {4, 5}, 50, 3, true},
      {10, 13, false, {12, 12}, {2, 4}, {4, 5}, 50, 4, true},
      {14, 23, false, {12, 12}, {2, 4}, {4, 5}, 60, 4, true},
      {24, 24, false, {20, 20}, {2, 4}, {5, 8}, 60, 5, true},
      {25, std::numeric_limits<int32_t>::max(), true, {10, 10}, {2, 3}, {3, 6}, 30, 7, true},
  };
  return rows;
}

std::shared_ptr<Dungeon> makeStandardFloor(int32_t floor) {
  for (const StandardFloorRow& row : standardFloorTable()) {
    if (floor < row.first || floor > row.last) continue;
    // The other columns of a default row are not read, so editing them changes nothing.
    if (row.defaultFloor) return std::make_shared<Dungeon>(floor);
    return std::make_shared<Dungeon>(row.size, row.roomSide, row.roomCount, row.straightness, row.sparseness, floor,
                                     row.loopDeadEnds);
  }
  // Reached by negative indices alone, as the rows cover 0 and up.
  return std::make_shared<Dungeon>(floor);
}

std::vector<std::shared_ptr<Dungeon>> createStandardDungeonFloors(int32_t count) {
  std::vector<std::shared_ptr<Dungeon>> floors;
  for (int32_t i = 0; i < count; ++i) floors.push_back(makeStandardFloor(i));
  return floors;
}

}  // namespace dungeon
