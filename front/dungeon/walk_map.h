#pragma once
// Which tiles of a floor can be walked on, for the path finder: 1 walkable,
// 0 not, held as columns. Positions outside the map read 0.
#include <cstdint>
#include <vector>

#include "dungeon/point.h"

namespace dungeon {

struct WalkMap {
  static constexpr const char* saveClass = "WalkMap";

  int32_t width = 0;
  int32_t height = 0;
  std::vector<std::vector<int32_t>> map;  // map[x][y]

  WalkMap() = default;
  WalkMap(int32_t w, int32_t h);

  int32_t at(int32_t x, int32_t y) const;
  int32_t at(Point p) const { return at(p.x, p.y); }
  // Sets the value at a position inside the map; outside, nothing.
  void set(Point p, int32_t value);

  bool operator==(const WalkMap&) const = default;

  template <typename Visitor, typename Self>
  static void fields(Visitor& v, Self& self) {
    v("width", self.width);
    v("height", self.height);
    v("map", self.map);
  }
};

}  // namespace dungeon
