#pragma once
// Checks of a floor's shape that hold on every floor the generator or a
// blueprint makes, shared by the floor tests.
#include <deque>
#include <string>
#include <vector>

#include "dungeon/dungeon.h"

namespace floor_checks {

// The first visited tile that the walk from the first visited tile (over
// visited tiles, hidden doors included) does not reach, as "x,y"; empty
// when every visited tile is reached.
inline std::string unreachedTile(const dungeon::Dungeon& d) {
  const auto& t = d.inflatedGrid;
  dungeon::Grid<uint8_t> seen(t.width(), t.height(), 0);
  std::deque<dungeon::Point> queue;
  for (int32_t x = 0; x < t.width() && queue.empty(); ++x)
    for (int32_t y = 0; y < t.height() && queue.empty(); ++y)
      if (t(x, y).visited) {
        queue.push_back({x, y});
        seen(x, y) = 1;
      }
  while (!queue.empty()) {
    dungeon::Point p = queue.front();
    queue.pop_front();
    for (Direction dir : dungeon::kDirections) {
      dungeon::Point n = dungeon::step(p, dir);
      if (!t.contains(n) || seen(n) || !t(n).visited) continue;
      seen(n) = 1;
      queue.push_back(n);
    }
  }
  for (int32_t x = 0; x < t.width(); ++x)
    for (int32_t y = 0; y < t.height(); ++y)
      if (t(x, y).visited && !seen(x, y)) return std::to_string(x) + "," + std::to_string(y);
  return "";
}

// The first corridor tile (visited, neither room nor door) beside a room
// tile, as "x,y"; empty when corridors meet rooms only at doors.
inline std::string corridorIntoRoom(const dungeon::Dungeon& d) {
  const auto& t = d.inflatedGrid;
  for (int32_t x = 0; x < t.width(); ++x)
    for (int32_t y = 0; y < t.height(); ++y) {
      const dungeon::Cell& c = t(x, y);
      if (!c.visited || c.room || c.door) continue;
      for (Direction dir : dungeon::kDirections) {
        dungeon::Point n = dungeon::step({x, y}, dir);
        if (t.contains(n) && t(n).room) return std::to_string(x) + "," + std::to_string(y);
      }
    }
  return "";
}

}  // namespace floor_checks
