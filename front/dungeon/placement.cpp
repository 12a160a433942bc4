/*
 * Picks tiles and rooms on a floor from its inflatedGrid, its room list and the random source.
 * isFreeCell is the test behind the hall tile functions, and walkDistances is the breadth-first
 * walk by which lairs and distant rooms are judged. Candidates are gathered first and drawn from
 * afterwards, so an empty list can fall back to a broader choice. getRandomRoomCell may alter the
 * floor as a last resort, and so may getDistantRoomCell through it.
 */
#include "dungeon/placement.h"

#include <algorithm>
#include <deque>

#include "core/random.h"

namespace dungeon {
namespace {

// Draws one element of a non-empty list.
template <typename T>
const T& drawOne(const std::vector<T>& list) {
  // The upper bound is exclusive, so the index stays below the size; an empty list has no valid
  // index, and callers must rule it out.
  int32_t i = core::randomInt(0, static_cast<int32_t>(list.size()));
  return list[static_cast<size_t>(i)];
}

// Each flag lifts one ban, so a secret room with the stair up needs both.
bool allowedRoom(const Room& r, bool allowUpstair, bool allowSecret) {
  return (allowUpstair || !r.upstair) && (allowSecret || !r.secret);
}

}  // namespace

bool isFreeCell(const Dungeon& floor, Point p, bool allowHidden) {
  if (!floor.inflatedGrid.contains(p)) return false;
  const Cell& t = floor.inflatedGrid(p);
  return t.visited && !t.room && (allowHidden || !t.hidden);
}

std::vector<Point> freeCells(const Dungeon& floor, bool allowHidden) {
  std::vector<Point> cells;
  for (int32_t x = 0; x < floor.inflatedGrid.width(); ++x)
    for (int32_t y = 0; y < floor.inflatedGrid.height(); ++y)
      if (isFreeCell(floor, {x, y}, allowHidden)) cells.push_back({x, y});
  return cells;
}

std::optional<Point> getRandomFreeCell(const Dungeon& floor, bool allowHidden) {
  // Without this check the loop below would never end on a floor with no hall tile.
  if (freeCells(floor, allowHidden).empty()) return std::nullopt;
  while (true) {
    // Two statements fix the order of the draws; as arguments of one call their order would be
    // unspecified.
    int32_t x = core::randomInt(0, floor.inflatedGrid.width());
    int32_t y = core::randomInt(0, floor.inflatedGrid.height());
    if (isFreeCell(floor, {x, y}, allowHidden)) return Point{x, y};
  }
}

StepMap walkDistances(const Dungeon& floor, Point from, std::optional<Point> blocked, bool allowHidden) {
  const auto& t = floor.inflatedGrid;
  StepMap steps(t.width(), t.height());
  auto passable = [&](Point p) {
    return t.contains(p) && t(p).visited && (allowHidden || !t(p).hidden) && !(blocked && *blocked == p);
  };
  if (!passable(from)) return steps;
  std::deque<Point> queue{from};
  // The start needs its 0 before the loop, which reads the distance of each tile it takes from the
  // queue.
  steps.add(from, 0);
  static constexpr Direction kWalkOrder[4] = {Direction::North, Direction::South, Direction::West, Direction::East};
  while (!queue.empty()) {
    Point p = queue.front();
    queue.pop_front();
    const int32_t next = *steps.at(p) + 1;
    for (Direction d : kWalkOrder) {
      Point n = step(p, d);
      // A tile is recorded when it is queued, so it enters once, its first distance is the
      // shortest, and size() counts distinct tiles.
      if (!passable(n) || steps.reaches(n)) continue;
      steps.add(n, next);
      queue.push_back(n);
    }
  }
  return steps;
}

StepMap stepsFrom(const Dungeon& floor, Point from, bool allowHidden) {
  return walkDistances(floor, from, std::nullopt, allowHidden);
}

std::optional<Point> stairCell(const Dungeon& floor, Stair stair) {
  auto room = floor.stairRoom(stair);
  if (!room) return std::nullopt;
  return room->firstTile();
}

std::optional<Point> getRoomDownStairCell(const Dungeon& floor) { return stairCell(floor, Stair::Down); }

// Tries each reachable hall tile as an obstacle and repeats the walk from the anchor without it,
// so the cost is one full walk per tile.
std::optional<Point> getRandomLairCell(const Dungeon& floor, bool allowHidden) {
  std::optional<Point> anchor = stairCell(floor, Stair::Up);
  if (!anchor) anchor = stairCell(floor, Stair::Down);
  if (!anchor) return getRandomFreeCell(floor, allowHidden);
  const StepMap all = walkDistances(floor, *anchor, std::nullopt, allowHidden);
  const std::optional<Point> down = stairCell(floor, Stair::Down);
  std::vector<Point> preferred, acceptable;
  for (Point cell : freeCells(floor, allowHidden)) {
    if (!all.reaches(cell)) continue;
    const StepMap without = walkDistances(floor, *anchor, cell, allowHidden);
    // If 50 tiles are reached and blocking one leaves 49, only that tile is lost and it is
    // preferred. If 39 are left, ten others are cut off, and the tile is acceptable only while the
    // stair down is still reached or there is none.
    if (without.size() + 1 == all.size()) {
      preferred.push_back(cell);
    } else if (!down || without.reaches(*down)) {
      acceptable.push_back(cell);
    }
  }
  if (!preferred.empty()) return drawOne(preferred);
  if (!acceptable.empty()) return drawOne(acceptable);
  // This last resort no longer asks whether the tile is reachable.
  return getRandomFreeCell(floor, allowHidden);
}

std::shared_ptr<Room> getRandomRoom(const Dungeon& floor, bool allowUpstair) {
  const auto& rooms = floor.rooms;
  // Also true for an empty room list, so drawOne gets at least one room and the loop has one it
  // can accept.
  if (std::none_of(rooms.begin(), rooms.end(), [&](const auto& r) { return allowUpstair || !r->upstair; }))
    return nullptr;
  while (true) {
    const auto& r = drawOne(rooms);
    if (allowUpstair || !r->upstair) return r;
  }
}

std::vector<Point> getCellsAroundRoom(const Dungeon& floor, int32_t roomIndex) {
  std::vector<Point> cells;
  if (roomIndex < 0 || static_cast<size_t>(roomIndex) >= floor.rooms.size()) return cells;
  const Room& r = *floor.rooms[static_cast<size_t>(roomIndex)];
  // Both bounds are inclusive: x = 3 with width 2 covers columns 6 to 10.
  for (int32_t x = 2 * r.x; x <= 2 * r.x + 2 * r.width; ++x)
    for (int32_t y = 2 * r.y; y <= 2 * r.y + 2 * r.height; ++y)
      if (floor.inflatedGrid.contains(x, y)) cells.push_back({x, y});
  return cells;
}

std::optional<Point> getRandomRoomCell(Dungeon& floor, bool allowUpstair, bool allowSecret) {
  std::vector<std::shared_ptr<Room>> allowed;
  for (const auto& r : floor.rooms)
    if (allowedRoom(*r, allowUpstair, allowSecret)) allowed.push_back(r);
  if (allowed.empty()) {
    // Takes the first secret room in list order, whatever allowUpstair says. The change to the
    // floor is permanent.
    auto secret = std::find_if(floor.rooms.begin(), floor.rooms.end(), [](const auto& r) { return r->secret; });
    if (secret == floor.rooms.end()) return std::nullopt;
    Room& r = **secret;
    r.secret = false;
    r.isShop = false;
    r.inv.clear();
    for (Point p : getCellsAroundRoom(floor, static_cast<int32_t>(secret - floor.rooms.begin())))
      floor.inflatedGrid(p).hidden = false;
    allowed.push_back(*secret);
  }
  return drawOne(allowed)->firstTile();
}

std::optional<Point> getDistantRoomCell(Dungeon& floor, bool allowUpstair, bool allowSecret, std::optional<Point> from,
                                        const std::function<bool(const Room&)>& filter) {
  std::optional<Point> start = from;
  if (!start) start = stairCell(floor, Stair::Up);
  if (!start) start = stairCell(floor, Stair::Down);
  std::vector<Point> candidates;
  for (const auto& r : floor.rooms)
    if (allowedRoom(*r, allowUpstair, allowSecret) && (!filter || filter(*r))) candidates.push_back(r->firstTile());
  auto anyCandidate = [&]() -> std::optional<Point> {
    // The fallback knows neither the filter nor the starting point.
    if (candidates.empty()) return getRandomRoomCell(floor, allowUpstair, allowSecret);
    return drawOne(candidates);
  };
  if (!start || candidates.size() < 2) return anyCandidate();
  // Hidden tiles stop this walk, so rooms that lie behind them drop out of reachable.
  const StepMap steps = stepsFrom(floor, *start);
  std::vector<Point> reachable;
  int32_t farthest = 0;
  for (Point p : candidates) {
    if (!steps.reaches(p)) continue;
    reachable.push_back(p);
    farthest = std::max(farthest, *steps.at(p));
  }
  if (reachable.size() < 2) return anyCandidate();
  // Within 20 steps only the farthest rooms; beyond, rooms at least 20
  // steps (or 40 % of the farthest) away.
  const double threshold = std::max(0.4 * farthest, static_cast<double>(std::min(20, farthest)));
  // A farthest of 12 gives max(4.8, 12) = 12, and 100 gives max(40, 20) = 40. The threshold never
  // exceeds the farthest distance, so far holds at least one room.
  std::vector<Point> far;
  for (Point p : reachable)
    if (*steps.at(p) >= threshold) far.push_back(p);
  return drawOne(far);
}

InventoryRef getTopLeftInventoryInRoom(Dungeon& floor, const Room& room) {
  Point tile = room.firstTile();
  // A first tile outside the ground grid gives null.
  return floor.ground.contains(tile) ? floor.ground(tile) : nullptr;
}

}  // namespace dungeon
