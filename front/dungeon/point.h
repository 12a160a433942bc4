#pragma once
// A tile position on a floor and the four directions a step can take.
#include <cstdint>
#include <functional>

#include "core/enums.h"

namespace dungeon {

struct Point {
  static constexpr const char* saveClass = "Point";
  int32_t x = 0;
  int32_t y = 0;

  bool operator==(const Point&) const = default;

  template <typename Visitor, typename Self>
  static void fields(Visitor& v, Self& self) {
    v("x", self.x);
    v("y", self.y);
  }
};

// A tile on a given floor.
struct FloorPoint {
  int32_t floor = 0;
  Point cell;

  bool operator==(const FloorPoint&) const = default;

  template <typename Visitor, typename Self>
  static void fields(Visitor& v, Self& self) {
    v("floor", self.floor);
    v("cell", self.cell);
  }
};

// North, south, east, west: the order of the exit flags and of direction
// draws (0 to 3).
inline constexpr Direction kDirections[4] = {Direction::North, Direction::South, Direction::East, Direction::West};

inline Direction opposite(Direction d) {
  switch (d) {
    case Direction::North: return Direction::South;
    case Direction::South: return Direction::North;
    case Direction::East: return Direction::West;
    case Direction::West: return Direction::East;
  }
  return d;
}

// The position one step from p toward d (north is up: y - 1).
inline Point step(Point p, Direction d) {
  switch (d) {
    case Direction::North: return {p.x, p.y - 1};
    case Direction::South: return {p.x, p.y + 1};
    case Direction::East: return {p.x + 1, p.y};
    case Direction::West: return {p.x - 1, p.y};
  }
  return p;
}

// A direction drawn or stored as its number 0..3.
inline Direction directionOf(int32_t n) { return static_cast<Direction>(n); }

}  // namespace dungeon

template <>
struct std::hash<dungeon::Point> {
  size_t operator()(const dungeon::Point& p) const noexcept {
    return std::hash<int64_t>()((static_cast<int64_t>(p.x) << 32) ^ static_cast<uint32_t>(p.y));
  }
};
