#pragma once
// The campaign's floors: one random floor per index, its settings taken
// from a table by depth.
#include <cstdint>
#include <memory>
#include <vector>

#include "core/ranges.h"
#include "dungeon/dungeon.h"

namespace dungeon {

// One row of the table: the settings of floors first..last. A default row
// makes the floor with the default settings (always looped).
struct StandardFloorRow {
  int32_t first;
  int32_t last;
  bool defaultFloor;
  core::IntRange size;  // lower: width, upper: height, in cells
  core::IntRange roomSide;
  core::IntRange roomCount;
  int32_t straightness;
  int32_t sparseness;
  bool loopDeadEnds;
};

// The nine rows, by depth; the last one reaches every deeper floor.
const std::vector<StandardFloorRow>& standardFloorTable();

// The floor of that index made from its row.
std::shared_ptr<Dungeon> makeStandardFloor(int32_t floor);

// The run's floors 0 .. count - 1, made in order.
std::vector<std::shared_ptr<Dungeon>> createStandardDungeonFloors(int32_t count = 25);

}  // namespace dungeon
