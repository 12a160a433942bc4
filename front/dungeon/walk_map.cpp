/*
 * Builds the path finder's grid and keeps reads and writes inside it.
 */
#include "dungeon/walk_map.h"

#include <cstddef>

namespace dungeon {

// Negative sizes become 0, giving an empty map.
WalkMap::WalkMap(int32_t w, int32_t h)
    : width(w > 0 ? w : 0), height(h > 0 ? h : 0),
      map(static_cast<size_t>(width), std::vector<int32_t>(static_cast<size_t>(height), 0)) {}

int32_t WalkMap::at(int32_t x, int32_t y) const {
  // The limits come from the vectors themselves, since width and height are separate fields that
  // could differ from them.
  if (x < 0 || y < 0 || x >= static_cast<int32_t>(map.size())) return 0;
  const auto& column = map[static_cast<size_t>(x)];
  if (y >= static_cast<int32_t>(column.size())) return 0;
  return column[static_cast<size_t>(y)];
}

void WalkMap::set(Point p, int32_t value) {
  if (p.x < 0 || p.y < 0 || p.x >= static_cast<int32_t>(map.size())) return;
  auto& column = map[static_cast<size_t>(p.x)];
  if (p.y >= static_cast<int32_t>(column.size())) return;
  column[static_cast<size_t>(p.y)] = value;
}

}  // namespace dungeon
