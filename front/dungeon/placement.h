#pragma once
// Where things go on a floor: hall tiles, walking distances, stair tiles,
// a lair that does not cut the floor in two, random and distant rooms.
// Every draw is the random source's, in a fixed order. A query that nothing
// on the floor satisfies answers nothing without drawing.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "dungeon/dungeon.h"
#include "dungeon/grid.h"

namespace dungeon {

// Steps from one tile to every tile a walk reaches.
class StepMap {
 public:
  StepMap() = default;
  StepMap(int32_t width, int32_t height) : steps_(width, height, -1) {}

  std::optional<int32_t> at(Point p) const {
    if (!steps_.contains(p) || steps_(p) < 0) return std::nullopt;
    return steps_(p);
  }
  bool reaches(Point p) const { return at(p).has_value(); }
  // The tiles reached, in the order the walk reached them.
  const std::vector<Point>& reached() const { return order_; }
  size_t size() const { return order_.size(); }
  bool empty() const { return order_.empty(); }

  void add(Point p, int32_t steps) {
    steps_(p) = steps;
    order_.push_back(p);
  }

 private:
  Grid<int32_t> steps_;
  std::vector<Point> order_;
};

// Whether a tile is a hall tile: visited, no room tile, and not hidden
// unless hidden tiles are allowed (door tiles count).
bool isFreeCell(const Dungeon& floor, Point p, bool allowHidden);
// Every hall tile, x outer, y inner.
std::vector<Point> freeCells(const Dungeon& floor, bool allowHidden);
// A hall tile drawn uniformly from the whole grid (x, then y), drawn again
// until it is one; nothing, without drawing, on a floor that has none.
std::optional<Point> getRandomFreeCell(const Dungeon& floor, bool allowHidden);

// Steps from `from` by a walk over the four neighbours (north, south,
// west, east) through visited tiles that are not hidden (unless allowed)
// and not the blocked tile; empty when the start itself does not qualify.
StepMap walkDistances(const Dungeon& floor, Point from, std::optional<Point> blocked, bool allowHidden = false);
StepMap stepsFrom(const Dungeon& floor, Point from, bool allowHidden = false);

// The first tile of the first room with that stair.
std::optional<Point> stairCell(const Dungeon& floor, Stair stair);
std::optional<Point> getRoomDownStairCell(const Dungeon& floor);

// A hall tile for a lair: near the way in, and where possible one whose
// loss leaves every other tile reachable.
std::optional<Point> getRandomLairCell(const Dungeon& floor, bool allowHidden);

// A random room, drawn again while it holds the stair up (unless that is
// allowed); null, without drawing, when no room qualifies.
std::shared_ptr<Room> getRandomRoom(const Dungeon& floor, bool allowUpstair);
// The room's tiles with its ring of walls (x from 2x to 2x + 2·width, y
// likewise), x outer.
std::vector<Point> getCellsAroundRoom(const Dungeon& floor, int32_t roomIndex);
// The first tile of a random room that is neither the stair up nor secret
// (each unless allowed). With no such room the first secret room is opened
// (no longer secret nor a shop, emptied, its tiles and walls unhidden) and
// is the only choice.
std::optional<Point> getRandomRoomCell(Dungeon& floor, bool allowUpstair, bool allowSecret);
// The first tile of an allowed room (and one the filter accepts) far from
// `from`, else from the stair up, else the stair down.
std::optional<Point> getDistantRoomCell(Dungeon& floor, bool allowUpstair, bool allowSecret,
                                        std::optional<Point> from = std::nullopt,
                                        const std::function<bool(const Room&)>& filter = {});
// The inventory of the room's first tile.
InventoryRef getTopLeftInventoryInRoom(Dungeon& floor, const Room& room);

}  // namespace dungeon
