/*
 * Allocates a floor's grids and answers questions about its tiles: what lies next to one, where
 * the party may step, which doors and stairs a room has. Steps and doors are judged on
 * inflatedGrid, not on the plan. The walk map is a separate copy derived from those tiles, so
 * fillWalkMap has to run again after visited flags change.
 */
#include "dungeon/dungeon.h"

#include "items/inventory.h"

namespace dungeon {

Grid<InventoryRef> emptyGround(int32_t width, int32_t height) {
  Grid<InventoryRef> ground(width, height);
  // Each tile needs its own inventory; one shared pointer would make an item dropped anywhere
  // appear everywhere.
  for (InventoryRef& tile : ground) tile = std::make_shared<items::Inventory>();
  return ground;
}

Dungeon::Dungeon() { allocate(maxSizeX, maxSizeY); }

// Discards whatever the grids held, but keeps rooms, spots and pending chests. Ten cells a side
// give 20 tiles and a walk map of 21.
void Dungeon::allocate(int32_t cellsX, int32_t cellsY) {
  maxSizeX = cellsX;
  maxSizeY = cellsY;
  maxMapSizeX = 2 * cellsX;
  maxMapSizeY = 2 * cellsY;
  grid = Grid<Cell>(maxSizeX, maxSizeY);
  for (int32_t x = 0; x < grid.width(); ++x)
    for (int32_t y = 0; y < grid.height(); ++y) grid(x, y) = Cell(x, y);
  inflatedGrid = Grid<Cell>(maxMapSizeX, maxMapSizeY);
  for (int32_t x = 0; x < inflatedGrid.width(); ++x)
    for (int32_t y = 0; y < inflatedGrid.height(); ++y) inflatedGrid(x, y) = Cell(x, y);
  ground = emptyGround(maxMapSizeX, maxMapSizeY);
  explored = Grid<uint8_t>(maxMapSizeX, maxMapSizeY, 0);
  walkmap = WalkMap(2 * maxSizeX + 1, 2 * maxSizeY + 1);
  unvisitedCells.clear();
  visitedCells.clear();
}

AdjacentCell Dungeon::adjacentTo(Point p, Direction d) const {
  Point n = step(p, d);
  if (!inflatedGrid.contains(n)) return AdjacentCell::Block;
  const Cell& t = inflatedGrid(n);
  if (t.room) return AdjacentCell::Room;
  if (t.door) return AdjacentCell::Door;
  if (t.visited) return AdjacentCell::Hall;
  return AdjacentCell::Block;
}

bool Dungeon::pathTo(Point p, Direction d) const {
  Point n = step(p, d);
  if (!inflatedGrid.contains(n)) return false;
  const Cell& t = inflatedGrid(n);
  return t.visited && !t.hidden && !t.sealed;
}

// Clears only the sealed flag, so the tiles remain doors. The walk map needs no refresh, as it
// ignores sealing.
int32_t Dungeon::unseal() {
  int32_t opened = 0;
  for (Cell& t : inflatedGrid) {
    if (!t.sealed) continue;
    t.sealed = false;
    ++opened;
  }
  return opened;
}

std::vector<Point> Dungeon::doorTiles(const Room& room) const {
  std::vector<Point> doors;
  auto consider = [&](Point door, Direction away) {
    // A door counts only if the tile beyond it, away from the room, can be stepped on; the door's
    // own hidden and sealed flags are not consulted.
    if (inflatedGrid.contains(door) && inflatedGrid(door).door && pathTo(door, away)) doors.push_back(door);
  };
  // These are the lines just outside the room's tiles. A room at cell (1, 2), 2 wide and 3 high,
  // gets left 2, right 6, top 4 and bottom 10, with its own tiles at x 3 to 5 and y 5 to 9. The
  // loops skip the corners, and at the floor's far edge the line falls outside the grid, which
  // consider checks.
  const int32_t left = 2 * room.x, right = 2 * room.x + 2 * room.width;
  const int32_t top = 2 * room.y, bottom = 2 * room.y + 2 * room.height;
  for (int32_t y = top + 1; y < bottom; ++y) {
    consider({left, y}, Direction::West);
    consider({right, y}, Direction::East);
  }
  for (int32_t x = left + 1; x < right; ++x) {
    consider({x, top}, Direction::North);
    consider({x, bottom}, Direction::South);
  }
  return doors;
}

void Dungeon::removeRoomLair(const Room& room) {
  // Matches by id rather than by address, so a copy of the room works as well.
  for (auto& r : rooms)
    if (r && r->id == room.id) r->encounterActive = false;
}

const ItemList& Dungeon::itemsAt(Point p) const {
  // Static so that the returned reference stays valid after the call.
  static const ItemList kNothing;
  if (!ground.contains(p) || !ground(p)) return kNothing;
  return ground(p)->items;
}

std::shared_ptr<Room> Dungeon::stairRoom(Stair stair) const {
  for (const auto& r : rooms)
    if (r && (stair == Stair::Up ? r->upstair : r->downstair)) return r;
  return nullptr;
}

void Dungeon::fillWalkMap() {
  walkmap = WalkMap(2 * maxSizeX + 1, 2 * maxSizeY + 1);
  for (int32_t x = 0; x < inflatedGrid.width(); ++x)
    for (int32_t y = 0; y < inflatedGrid.height(); ++y)
      if (inflatedGrid(x, y).visited) walkmap.set({x, y}, 1);
}

std::optional<Point> arrivalPoint(const Dungeon& floor, Stair cameBy) {
  auto room = floor.stairRoom(cameBy == Stair::Down ? Stair::Up : Stair::Down);
  if (!room) return std::nullopt;
  return room->firstTile();
}

}  // namespace dungeon
