#pragma once
// One floor of the dungeon. It is planned on a coarse grid of cells (a maze
// of halls with rectangular rooms) and inflated into a grid of tiles twice
// as wide and high, on which the party walks: every cell becomes the tile
// at (2x + 1, 2y + 1), every exit between two cells the tile between them,
// doors lie on exit tiles and rooms fill their whole rectangle. Each tile
// also has its ground items and an explored mark, and a walk map says which
// tiles the path finder may cross.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/enums.h"
#include "core/ranges.h"
#include "dungeon/cell.h"
#include "dungeon/dungeon_spot.h"
#include "dungeon/grid.h"
#include "dungeon/point.h"
#include "dungeon/room.h"
#include "dungeon/walk_map.h"
#include "dungeon/world_refs.h"

namespace saves {
class SaveRecord;
}

namespace dungeon {

struct ParsedBlueprint;

// The stairs of a floor.
enum class Stair { Up, Down };

class Dungeon {
 public:
  static constexpr const char* saveClass = "Dungeon";
  // Fields that are never saved as they stand: the grids are packed by the
  // save hooks (floor_save.h) and the work lists are the generator's own.
  static constexpr std::array<std::string_view, 7> nonSerialized = {
      "grid", "inflatedGrid", "ground", "explored", "walkmap", "visitedCells", "unvisitedCells"};

  // Shape, in cells and in tiles.
  int32_t maxSizeX = 10;
  int32_t maxSizeY = 10;
  int32_t maxMapSizeX = 20;
  int32_t maxMapSizeY = 20;
  // Generator settings.
  int32_t minRooms = 3;
  int32_t maxRooms = 6;
  int32_t minRoomWidth = 2;
  int32_t maxRoomWidth = 3;
  int32_t straightness = 30;
  int32_t sparseness = 7;
  bool loopDeadEnds = false;

  Grid<Cell> grid;          // the plan, maxSizeX by maxSizeY cells
  Grid<Cell> inflatedGrid;  // the tiles, maxMapSizeX by maxMapSizeY
  Grid<InventoryRef> ground;  // what lies on each tile, an inventory per tile
  Grid<uint8_t> explored;   // 1 where the party has been
  WalkMap walkmap;          // one column and one row more than the tiles
  std::vector<Point> unvisitedCells;
  std::vector<Point> visitedCells;

  int32_t floor = 0;  // index of the floor in the run
  std::vector<std::shared_ptr<Room>> rooms;
  ItemList pendingChests;  // chests placed but not yet filled
  std::string blueprint;   // the blueprint id; empty for a generated floor
  std::vector<DungeonSpot> spots;
  bool themedRoomRolled = false;

  // Old names of four settings and a misspelt one, kept because saved
  // scripts and records use them.
  int32_t minimumRooms() const { return minRooms; }
  void setMinimumRooms(int32_t v) { minRooms = v; }
  int32_t maximumRooms() const { return maxRooms; }
  void setMaximumRooms(int32_t v) { maxRooms = v; }
  int32_t minimumRoomWidth() const { return minRoomWidth; }
  void setMinimumRoomWidth(int32_t v) { minRoomWidth = v; }
  int32_t maximumRoomWidth() const { return maxRoomWidth; }
  void setMaximumRoomWidth(int32_t v) { maxRoomWidth = v; }
  int32_t sparesness() const { return sparseness; }
  void setSparesness(int32_t v) { sparseness = v; }

  // A floor of the default shape with its grids allocated and blank (the
  // blueprint builder fills them; loading replaces them).
  Dungeon();
  // A random floor with the default settings; its dead ends are always
  // looped.
  explicit Dungeon(int32_t floorIndex);
  // A random floor. size.lower is the width and size.upper the height in
  // cells; a draw from roomSide gives a room's side and one from roomCount
  // the number of rooms (upper bounds excluded). The down stair is placed
  // unless this is the deepest floor, when not said otherwise.
  Dungeon(core::IntRange size, core::IntRange roomSide, core::IntRange roomCount, int32_t straightness,
          int32_t sparseness, int32_t floorIndex, bool loopDeadEnds, std::optional<bool> downStair = std::nullopt);

  // The floor a parsed blueprint draws (blueprint_floor.cpp).
  static std::shared_ptr<Dungeon> fromBlueprint(const ParsedBlueprint& blueprint, int32_t floorIndex);

  // The kind of the tile next to p toward d: Block outside the tiles, Room
  // for a room tile, else Door for a door, else Hall when visited, else
  // Block.
  AdjacentCell adjacentTo(Point p, Direction d) const;
  // Whether the party may step from p toward d: the tile there is inside
  // the grid, visited, not hidden and not sealed.
  bool pathTo(Point p, Direction d) const;
  // Opens every sealed door; the number opened.
  int32_t unseal();
  // The door tiles beside a room's tiles whose far side may be stepped on.
  std::vector<Point> doorTiles(const Room& room) const;
  int32_t numberOfDoors(const Room& room) const { return static_cast<int32_t>(doorTiles(room).size()); }
  // The floor's room with that room's id stops holding an active encounter.
  void removeRoomLair(const Room& room);

  // The items lying on a tile; an empty list outside the tiles.
  const ItemList& itemsAt(Point p) const;

  // The room with a stair of that kind, the first when several have one.
  std::shared_ptr<Room> stairRoom(Stair stair) const;

  // The walk map made afresh from the tiles: every visited tile is
  // walkable, hidden and sealed doors too (the path finder's callers
  // decide about those).
  void fillWalkMap();
  // Sets the shape to that many cells and allocates every grid for it:
  // blank tiles and cells at their coordinates, no items, nothing explored.
  void allocate(int32_t cellsX, int32_t cellsY);

  // The save graph's hooks (floor_save_hooks.cpp): the grids packed into
  // the record and read back from it, the ground's items as graph values.
  static void packSave(const Dungeon& floor, saves::SaveRecord& record);
  static void unpackSave(Dungeon& floor, saves::SaveRecord& record);

  template <typename Visitor, typename Self>
  static void fields(Visitor& v, Self& self) {
    v("maxSizeX", self.maxSizeX);
    v("maxSizeY", self.maxSizeY);
    v("maxMapSizeX", self.maxMapSizeX);
    v("maxMapSizeY", self.maxMapSizeY);
    v("minRooms", self.minRooms);
    v("maxRooms", self.maxRooms);
    v("minRoomWidth", self.minRoomWidth);
    v("maxRoomWidth", self.maxRoomWidth);
    v("straightness", self.straightness);
    v("sparseness", self.sparseness);
    v("loopDeadEnds", self.loopDeadEnds);
    v("floor", self.floor);
    v("rooms", self.rooms);
    v("pendingChests", self.pendingChests);
    v("blueprint", self.blueprint);
    v("spots", self.spots);
    v("themedRoomRolled", self.themedRoomRolled);
  }
};

// Where the party arrives on a floor by a stair: coming down, the first
// tile of the first room with the stair up; coming up, that of the first
// room with the stair down. Nothing when the floor has no such room.
std::optional<Point> arrivalPoint(const Dungeon& floor, Stair cameBy);

// A ground of that many tiles, each with an empty inventory of its own.
Grid<InventoryRef> emptyGround(int32_t width, int32_t height);

}  // namespace dungeon
