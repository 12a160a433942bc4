// The random floor: a maze walk over the cells, thinned and looped, rooms
// placed against it with their doors, stairs, then the tiles, the walk map
// and the secret rooms. Every draw comes from the random source in a fixed
// order, one per statement, so that a seed replays the same floor in both
// builds.
#include <cstdint>
#include <vector>

#include "core/random.h"
#include "dungeon/dungeon.h"
#include "dungeon/tuning.h"

namespace dungeon {
namespace {

// Placement scores at or above this are too crowded for a room.
constexpr int32_t kCrowded = 1000;

class FloorMaker {
 public:
  explicit FloorMaker(Dungeon& d) : d_(d), g_(d.grid) {}

  void make(bool loopDeadEnds, bool downStair) {
    listCells();
    create();
    sparcify();
    if (loopDeadEnds) loop();
    addRooms();
    placeStairs(downStair);
    inflate();
    d_.fillWalkMap();
    hideSecretRooms();
  }

 private:
  // Every cell listed as unvisited, in scan order.
  void listCells() {
    d_.unvisitedCells.clear();
    for (int32_t x = 0; x < g_.width(); ++x)
      for (int32_t y = 0; y < g_.height(); ++y) d_.unvisitedCells.push_back({x, y});
  }

  void openExit(Point from, Direction dir) {
    g_(from).exit(dir) = true;
    g_(step(from, dir)).exit(opposite(dir)) = true;
  }

  // The maze walk. The unvisited list is kept as marks: only its first
  // draw and its emptiness matter.
  void create() {
    if (d_.unvisitedCells.empty()) return;
    Grid<uint8_t> unvisited(g_.width(), g_.height(), 1);
    Grid<uint8_t> listed(g_.width(), g_.height(), 0);
    size_t remaining = d_.unvisitedCells.size();
    int32_t startIndex = core::randomInt(0, static_cast<int32_t>(d_.unvisitedCells.size()));
    Point current = d_.unvisitedCells[static_cast<size_t>(startIndex)];
    bool blocked[4] = {false, false, false, false};
    int32_t previous = -1;
    while (remaining > 0) {
      if (blocked[0] && blocked[1] && blocked[2] && blocked[3]) {
        for (bool& b : blocked) b = false;
        int32_t jump = core::randomInt(0, static_cast<int32_t>(d_.visitedCells.size()));
        current = d_.visitedCells[static_cast<size_t>(jump)];
      }
      // The straightness draw is taken on every move; a direction is drawn
      // only when the walk turns or has none yet.
      int32_t roll = core::randomInt(0, 100);
      int32_t dir = previous;
      if (roll > d_.straightness || previous < 0) dir = core::randomInt(0, 4);
      previous = dir;
      g_(current).visited = true;
      if (!listed(current)) {
        listed(current) = 1;
        d_.visitedCells.push_back(current);
      }
      Point next = step(current, directionOf(dir));
      if (g_.contains(next) && !g_(next).visited) {
        openExit(current, directionOf(dir));
        g_(next).visited = true;
        current = next;
        for (bool& b : blocked) b = false;
      } else {
        blocked[dir] = true;
      }
      if (unvisited(current)) {
        unvisited(current) = 0;
        --remaining;
      }
    }
    d_.unvisitedCells.clear();
  }

  void closeCell(Cell& c) {
    c.visited = false;
    for (Direction dir : kDirections) {
      if (!c.exit(dir)) continue;
      c.exit(dir) = false;
      g_(step(c.position(), dir)).exit(opposite(dir)) = false;
    }
  }

  // Dead ends become rock, sparseness times over.
  void sparcify() {
    for (int32_t pass = 0; pass < d_.sparseness; ++pass)
      for (int32_t x = 0; x < g_.width(); ++x)
        for (int32_t y = 0; y < g_.height(); ++y) {
          Cell& c = g_(x, y);
          if (c.visited && c.exitCount() < 2) closeCell(c);
        }
  }

  // A dead end that could still open toward a cell of the grid. (On any
  // grid at least two cells wide and high every dead end can.)
  bool loopable(const Cell& c) const {
    if (!c.visited || c.exitCount() != 1) return false;
    for (Direction dir : kDirections)
      if (!c.exit(dir) && g_.contains(step(c.position(), dir))) return true;
    return false;
  }

  bool anyDeadEnd() const {
    for (const Cell& c : g_)
      if (loopable(c)) return true;
    return false;
  }

  // Dead ends open toward a random side until none is left.
  void loop() {
    while (anyDeadEnd()) {
      for (int32_t x = 0; x < g_.width(); ++x)
        for (int32_t y = 0; y < g_.height(); ++y) {
          Cell& c = g_(x, y);
          if (!c.visited || c.exitCount() != 1) continue;
          Direction dir = directionOf(core::randomInt(0, 4));
          Point next = step(c.position(), dir);
          if (!g_.contains(next) || c.exit(dir)) continue;
          openExit(c.position(), dir);
          g_(next).visited = true;
        }
    }
  }

  // Reads outside the grid count nothing.
  int32_t neighbourScore(int32_t x, int32_t y) const {
    if (!g_.contains(x, y)) return 0;
    const Cell& c = g_(x, y);
    return (c.visited ? 1 : 0) + (c.room ? 99 : 0);
  }

  int32_t placementScore(int32_t x0, int32_t y0, int32_t w, int32_t h) const {
    int32_t score = 0;
    for (int32_t x = x0; x < x0 + w; ++x)
      for (int32_t y = y0; y < y0 + h; ++y) {
        if (x < d_.maxSizeX - 1) score += neighbourScore(x + 1, y);
        if (y < d_.maxSizeY - 1) score += neighbourScore(x, y + 1);
        score += neighbourScore(x - 1, y);
        score += neighbourScore(x, y - 1);
        if (g_.contains(x, y)) {
          const Cell& c = g_(x, y);
          score += (c.visited ? 3 : 0) + (c.room ? 97 : 0);
        }
      }
    return score;
  }

  // The least crowded position that touches the maze, the first in scan
  // order on ties; (0, 0) when none does.
  Point placeRoom(int32_t w, int32_t h) const {
    Point best{0, 0};
    int32_t bestScore = kCrowded;
    for (int32_t x = 0; x + w < d_.maxSizeX - 1; ++x)
      for (int32_t y = 0; y + h < d_.maxSizeY - 1; ++y) {
        int32_t score = placementScore(x, y, w, h);
        if (score > 0 && score < bestScore) {
          bestScore = score;
          best = {x, y};
        }
      }
    return best;
  }

  // A door from the outside cell into the room's edge cell beside it.
  void makeDoor(Point outside, Direction intoRoom) {
    Point edge = step(outside, intoRoom);
    Cell& o = g_(outside);
    Cell& e = g_(edge);
    o.exit(intoRoom) = true;
    o.doorOn(intoRoom) = true;
    e.exit(opposite(intoRoom)) = true;
    e.doorOn(opposite(intoRoom)) = true;
  }

  bool visitedAt(Point p) const { return g_.contains(p) && g_(p).visited; }

  // The room's one door, toward the first maze cell found beside it.
  void addDoor(const Room& r) {
    const int32_t x0 = r.x, y0 = r.y, w = r.width, h = r.height;
    for (int32_t cx = x0; cx < x0 + w; ++cx)
      for (int32_t cy = y0; cy < y0 + h; ++cy) {
        Point west{x0 - 1, cy};
        if (x0 - 1 >= 0 && visitedAt(west) && !g_(west).doorEast) return makeDoor(west, Direction::East);
        Point east{x0 + w, cy};
        if (x0 + w < d_.maxSizeX - 1 && visitedAt(east) && !g_(east).doorWest) return makeDoor(east, Direction::West);
        Point north{cx, y0 - 1};
        if (y0 - 1 >= 0 && visitedAt(north) && !g_(north).doorSouth) return makeDoor(north, Direction::South);
        Point south{cx, y0 + h};
        if (visitedAt(south) && !g_(south).doorNorth) return makeDoor(south, Direction::North);
      }
  }

  // The room's cells open to each other and closed outward but at doors.
  void markRoom(const Room& r) {
    for (int32_t x = r.x; x < r.x + r.width; ++x)
      for (int32_t y = r.y; y < r.y + r.height; ++y) {
        if (!g_.contains(x, y)) continue;
        Cell& c = g_(x, y);
        c.roomID = r.id;
        c.visited = true;
        c.room = true;
        for (Direction dir : kDirections) c.exit(dir) = true;
        if (x == r.x && !c.doorWest) c.exitWest = false;
        if (x == r.x + r.width - 1 && !c.doorEast) c.exitEast = false;
        if (y == r.y && !c.doorNorth) c.exitNorth = false;
        if (y == r.y + r.height - 1 && !c.doorSouth) c.exitSouth = false;
      }
  }

  // A hall that still leads into a room without a door gets one.
  void addMissingDoors() {
    for (int32_t x = 0; x < g_.width(); ++x)
      for (int32_t y = 0; y < g_.height(); ++y) {
        Cell& hall = g_(x, y);
        if (hall.room) continue;
        for (Direction dir : kDirections) {
          if (!hall.exit(dir)) continue;
          Point next = step(hall.position(), dir);
          if (!g_.contains(next)) continue;
          Cell& r = g_(next);
          if (!r.room || r.doorOn(opposite(dir))) continue;
          hall.doorOn(dir) = true;
          r.doorOn(opposite(dir)) = true;
          r.exit(opposite(dir)) = true;
        }
      }
  }

  void addRooms() {
    int32_t count = core::randomInt(d_.minRooms, d_.maxRooms);
    for (int32_t i = 0; i < count; ++i) {
      auto r = std::make_shared<Room>();
      r->id = i;
      r->floor = d_.floor;
      r->width = core::randomInt(d_.minRoomWidth, d_.maxRoomWidth);
      r->height = core::randomInt(d_.minRoomWidth, d_.maxRoomWidth);
      Point at = placeRoom(r->width, r->height);
      r->x = at.x;
      r->y = at.y;
      addDoor(*r);
      markRoom(*r);
      d_.rooms.push_back(std::move(r));
    }
    addMissingDoors();
  }

  void placeStairs(bool downStair) {
    const int32_t n = static_cast<int32_t>(d_.rooms.size());
    if (n == 0) return;
    int32_t down = -1;
    if (downStair) {
      down = core::randomInt(0, n);
      d_.rooms[static_cast<size_t>(down)]->downstair = true;
    }
    if (d_.floor == 0) return;
    int32_t up = down;
    if (down < 0) {
      up = core::randomInt(0, n);
    } else if (n > 1) {
      // With one room there is nothing to draw: both stairs share it.
      do {
        up = core::randomInt(0, n);
      } while (up == down);
    }
    d_.rooms[static_cast<size_t>(up)]->upstair = true;
  }

  void markTile(Point p, bool isDoor) {
    if (!d_.inflatedGrid.contains(p)) return;
    Cell& t = d_.inflatedGrid(p);
    t.visited = true;
    if (isDoor) t.door = true;
  }

  void inflate() {
    for (int32_t x = 0; x < g_.width(); ++x)
      for (int32_t y = 0; y < g_.height(); ++y) {
        const Cell& c = g_(x, y);
        if (!c.visited) continue;
        markTile({2 * x + 1, 2 * y + 1}, false);
        if (c.exitNorth) markTile({2 * x + 1, 2 * y}, c.doorNorth);
        if (c.exitSouth) markTile({2 * x + 1, 2 * y + 2}, c.doorSouth);
        if (c.exitEast) markTile({2 * x + 2, 2 * y + 1}, c.doorEast);
        if (c.exitWest) markTile({2 * x, 2 * y + 1}, c.doorWest);
      }
    for (const auto& r : d_.rooms)
      for (int32_t x = 2 * r->x + 1; x <= 2 * r->x + 2 * r->width - 1; ++x)
        for (int32_t y = 2 * r->y + 1; y <= 2 * r->y + 2 * r->height - 1; ++y) {
          if (!d_.inflatedGrid.contains(x, y)) continue;
          Cell& t = d_.inflatedGrid(x, y);
          t.visited = true;
          t.room = true;
          t.roomID = r->id;
        }
  }

  // A one-door room without a stair may hide its door.
  void hideSecretRooms() {
    if (d_.floor == 0) return;
    for (const auto& r : d_.rooms) {
      if (r->upstair || r->downstair) continue;
      std::vector<Point> doors = d_.doorTiles(*r);
      if (doors.size() != 1) continue;
      double roll = core::randomFloat();
      if (roll > BASE_SECRET_ROOM_CHANCE) continue;
      r->secret = true;
      d_.inflatedGrid(doors.front()).hidden = true;
    }
  }

  Dungeon& d_;
  Grid<Cell>& g_;
};

}  // namespace

Dungeon::Dungeon(int32_t floorIndex) {
  floor = floorIndex;
  allocate(maxSizeX, maxSizeY);
  FloorMaker(*this).make(true, floorIndex < MAX_DUNGEON_DEPTH - 1);
}

Dungeon::Dungeon(core::IntRange size, core::IntRange roomSide, core::IntRange roomCount, int32_t straightnessPercent,
                 int32_t sparsenessPasses, int32_t floorIndex, bool loopEnds, std::optional<bool> downStair) {
  minRoomWidth = roomSide.lower;
  maxRoomWidth = roomSide.upper;
  minRooms = roomCount.lower;
  maxRooms = roomCount.upper;
  straightness = straightnessPercent;
  sparseness = sparsenessPasses;
  floor = floorIndex;
  loopDeadEnds = loopEnds;
  allocate(size.lower, size.upper);
  FloorMaker(*this).make(loopDeadEnds, downStair.value_or(floorIndex < MAX_DUNGEON_DEPTH - 1));
}

}  // namespace dungeon
