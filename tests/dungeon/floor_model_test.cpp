// The floor's records and the questions a floor answers about its tiles.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "dungeon/cell.h"
#include "dungeon/dungeon.h"
#include "dungeon/floors.h"
#include "dungeon/tuning.h"
#include "blueprint_fixtures.h"
#include "support/sim_page.h"

namespace {

using dungeon::Cell;
using dungeon::Dungeon;
using dungeon::Point;

// Packing puts the flags in the low bits and the room id from bit 32 up. Room 3 with visited (16)
// and room (32) is 3 * 4294967296 + 48 = 12884901936. The tile's position is not part of the
// number, so unpack has to be given x and y.
TEST(Cell, PackedNumbers) {
  Cell c(4, 7);
  c.roomID = 3;
  c.visited = true;
  c.room = true;
  EXPECT_EQ(c.pack(), 12884901936);
  EXPECT_EQ(Cell::unpack(12884901936, 4, 7), c);
  EXPECT_EQ(Cell().pack(), 0);
  // Each flag's bit: the order is the save format.
  const std::pair<bool Cell::*, int64_t> bits[] = {
      {&Cell::exitNorth, 1},     {&Cell::exitSouth, 2},  {&Cell::exitEast, 4},    {&Cell::exitWest, 8},
      {&Cell::visited, 16},      {&Cell::room, 32},      {&Cell::door, 64},       {&Cell::doorNorth, 128},
      {&Cell::doorSouth, 256},   {&Cell::doorEast, 512}, {&Cell::doorWest, 1024}, {&Cell::hidden, 2048},
      {&Cell::sealed, 4096},     {&Cell::knownSecret, 8192},
  };
  // One flag at a time, in both directions: a flag moved to another bit would still survive a
  // round trip, but it would fail against the fixed value here.
  for (const auto& [flag, value] : bits) {
    Cell one;
    one.*flag = true;
    EXPECT_EQ(one.pack(), value);
    EXPECT_TRUE(Cell::unpack(value, 0, 0).*flag);
  }
  // A room id far above any floor's still reads back whole.
  Cell big;
  // With 21 bits of id above bit 32 the packed number stays below 2^53, the limit up to which the
  // floor save accepts a tile.
  big.roomID = (1 << 21) - 1;
  big.knownSecret = true;
  EXPECT_EQ(Cell::unpack(big.pack(), 0, 0), big);
}

// The cases fit one step for every five floors, held at 5: floor 12 gives 12 / 5 + 1 = 3, and
// floor 60 would give 13 but stays at 5. The pairs 4 and 5 pin where a step falls.
TEST(Tuning, LockDifficultyCeiling) {
  const std::pair<int32_t, int32_t> cases[] = {{0, 1}, {4, 1}, {5, 2}, {12, 3}, {20, 5}, {24, 5}, {60, 5}};
  for (const auto& [floor, ceiling] : cases) EXPECT_EQ(dungeon::lockDifficultyCeiling(floor), ceiling) << floor;
}

TEST(FloorTiles, NeighboursAndSteps) {
  // #A+a=B+.%C#
  auto d = Dungeon::fromBlueprint(blueprint_fixtures::doorRow(), 1);
  // The row's first character is x = 0, so A is at 1, the hidden door = at 4, B at 5, the sealed
  // door % at 8 and C at 9. The kind is that of the neighbour, not of the tile asked from, and a
  // neighbour off the grid, as north of (1, 0), counts as Block.
  const std::tuple<Point, Direction, AdjacentCell> kinds[] = {
      {{1, 1}, Direction::East, AdjacentCell::Door},  {{2, 1}, Direction::East, AdjacentCell::Hall},
      {{3, 1}, Direction::East, AdjacentCell::Door},  {{4, 1}, Direction::East, AdjacentCell::Room},
      {{5, 1}, Direction::North, AdjacentCell::Block}, {{9, 1}, Direction::East, AdjacentCell::Block},
      {{1, 0}, Direction::North, AdjacentCell::Block},
  };
  for (const auto& [at, dir, kind] : kinds) EXPECT_EQ(d->adjacentTo(at, dir), kind) << at.x << "," << at.y;
  // pathTo is stricter than adjacentTo: the hidden door east of (3, 1) is still a Door to
  // adjacentTo, yet there is no path through it.
  EXPECT_TRUE(d->pathTo({1, 1}, Direction::East));
  EXPECT_FALSE(d->pathTo({3, 1}, Direction::East));  // hidden
  EXPECT_FALSE(d->pathTo({7, 1}, Direction::East));  // sealed
  EXPECT_FALSE(d->pathTo({9, 1}, Direction::East));  // outside the tiles
  EXPECT_FALSE(d->pathTo({1, 1}, Direction::North));  // rock
  // A door counts when its far side can be stepped on, whatever the door.
  EXPECT_EQ(d->numberOfDoors(*d->rooms[0]), 1);
  // B counts both the hidden door on its west side and the plain one on its east side.
  EXPECT_EQ(d->numberOfDoors(*d->rooms[1]), 2);
  EXPECT_EQ(d->numberOfDoors(*d->rooms[2]), 1);
  // unseal returns how many doors it opened, so the second call, with nothing left to open,
  // returns 0.
  EXPECT_EQ(d->unseal(), 1);
  EXPECT_TRUE(d->pathTo({7, 1}, Direction::East));
  EXPECT_EQ(d->unseal(), 0);
}

TEST(FloorTiles, LairsAndArrivals) {
  auto d = Dungeon::fromBlueprint(blueprint_fixtures::doorRow(), 1);
  // This is a copy, so removeRoomLair has to find the floor's own room by what the copy carries,
  // not by its address. The lair of the first room must stay active.
  dungeon::Room other = *d->rooms[1];
  d->removeRoomLair(other);
  EXPECT_TRUE(d->rooms[0]->encounterActive);
  EXPECT_FALSE(d->rooms[1]->encounterActive);
  // A starts the game: coming down there is nowhere to arrive.
  EXPECT_FALSE(dungeon::arrivalPoint(*d, dungeon::Stair::Down).has_value());
  // The stair names the way the party travels, so going up arrives in C, at the far end of the
  // row.
  EXPECT_EQ(dungeon::arrivalPoint(*d, dungeon::Stair::Up), (Point{9, 1}));
  // With A made a stair up instead of the start, the same question for Down has an answer.
  auto up = Dungeon::fromBlueprint(blueprint_fixtures::doorRow({{"up", true}}), 1);
  EXPECT_EQ(dungeon::arrivalPoint(*up, dungeon::Stair::Down), (Point{1, 1}));
}

// Setters and getters must reach the same fields the generator's settings use directly, so the
// test writes through one and reads through the other. The spelling of setSparesness is part of
// the interface.
TEST(FloorSettings, AliasesShareTheSettings) {
  Dungeon d;
  d.setMinimumRooms(2);
  d.setMaximumRoomWidth(5);
  d.setSparesness(9);
  EXPECT_EQ(d.minRooms, 2);
  EXPECT_EQ(d.maximumRoomWidth(), 5);
  EXPECT_EQ(d.sparseness, 9);
  d.maxRooms = 8;
  EXPECT_EQ(d.maximumRooms(), 8);
  // The default shape, allocated and blank.
  EXPECT_EQ(d.inflatedGrid.width(), 20);
  // The walk map has one column more than the tiles. Asking beside either edge, at -1 or at 21,
  // reads as not walkable instead of failing.
  EXPECT_EQ(d.walkmap.width, 21);
  EXPECT_EQ(d.walkmap.at(-1, 0), 0);
  EXPECT_EQ(d.walkmap.at(21, 0), 0);
}

// Collects the saved names a fields visitor lists.
struct FieldNames {
  std::vector<std::string> names;
  // A template because the fields have different types; the value is ignored and the names stay in
  // the order they are visited.
  template <typename T>
  void operator()(const char* name, T&) {
    names.push_back(name);
  }
};

// The saved names are the save format's; the grids are packed instead.
TEST(FloorSettings, SavedFieldsLeaveTheGridsOut) {
  FieldNames v;
  Dungeon d;
  Dungeon::fields(v, d);
  // Compared as a whole list, so a field added, dropped, renamed or moved fails here.
  EXPECT_EQ(v.names, (std::vector<std::string>{"maxSizeX", "maxSizeY", "maxMapSizeX", "maxMapSizeY", "minRooms",
                                               "maxRooms", "minRoomWidth", "maxRoomWidth", "straightness", "sparseness",
                                               "loopDeadEnds", "floor", "rooms", "pendingChests", "blueprint", "spots",
                                               "themedRoomRolled"}));
  // Guards the other direction: a name declared as not saved must not turn up among the visited
  // fields.
  for (std::string_view never : Dungeon::nonSerialized)
    EXPECT_EQ(std::count(v.names.begin(), v.names.end(), std::string(never)), 0) << never;
}

using RunFloors = SimPageTest;

// Setting the list keeps the given pointers and their positions, null entries included. An index
// past the end reads as null, the same as an empty slot, and an empty list leaves no floor of the
// earlier one behind.
TEST_F(RunFloors, ListReplacedWhole) {
  auto a = std::make_shared<Dungeon>();
  dungeon::setDungeonFloors({a, nullptr, std::make_shared<Dungeon>()});
  EXPECT_EQ(dungeon::dungeonFloor(0), a);
  EXPECT_EQ(dungeon::dungeonFloor(1), nullptr);
  EXPECT_EQ(dungeon::dungeonFloor(3), nullptr);
  dungeon::setDungeonFloors({});
  EXPECT_TRUE(dungeon::gDungeon().empty());
}

}  // namespace
