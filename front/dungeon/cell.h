#pragma once
// One cell of a floor's plan or one tile of its walked grid (the same record
// serves both), and the number a tile is saved as: its true flags as bits
// plus its room id times 2^32.
#include <cstdint>

#include "core/enums.h"
#include "dungeon/point.h"

namespace dungeon {

struct Cell {
  static constexpr const char* saveClass = "Cell";

  int32_t roomID = 0;
  int32_t x = 0;
  int32_t y = 0;
  // The flags in bit order of the packed number.
  bool exitNorth = false;    // 0: open toward the north neighbour
  bool exitSouth = false;    // 1
  bool exitEast = false;     // 2
  bool exitWest = false;     // 3
  bool visited = false;      // 4: part of the floor; false is solid rock
  bool room = false;         // 5: inside a room
  bool door = false;         // 6: a door tile
  bool doorNorth = false;    // 7: the north exit is a door (plan)
  bool doorSouth = false;    // 8
  bool doorEast = false;     // 9
  bool doorWest = false;     // 10
  bool hidden = false;       // 11: a secret door not yet found
  bool sealed = false;       // 12: a sealed door
  bool knownSecret = false;  // 13: a secret door that has been found

  static constexpr int kFlagCount = 14;
  // The flags by bit: kFlags[b] is the member of bit b.
  static bool Cell::* const kFlags[kFlagCount];

  Cell() = default;
  Cell(int32_t atX, int32_t atY) : x(atX), y(atY) {}

  bool hasExit() const { return exitNorth || exitSouth || exitEast || exitWest; }
  int32_t exitCount() const;
  bool& exit(Direction d);
  bool exit(Direction d) const;
  bool& doorOn(Direction d);
  bool doorOn(Direction d) const;
  Point position() const { return {x, y}; }

  // The packed number of this tile.
  int64_t pack() const;
  // The tile a packed number stands for at (x, y). The number must be a
  // whole number from 0 below 2^53 (readers check before converting).
  static Cell unpack(int64_t packed, int32_t x, int32_t y);

  bool operator==(const Cell&) const = default;

  template <typename Visitor, typename Self>
  static void fields(Visitor& v, Self& self) {
    v("roomID", self.roomID);
    v("x", self.x);
    v("y", self.y);
    v("exitNorth", self.exitNorth);
    v("exitSouth", self.exitSouth);
    v("exitEast", self.exitEast);
    v("exitWest", self.exitWest);
    v("visited", self.visited);
    v("room", self.room);
    v("door", self.door);
    v("doorNorth", self.doorNorth);
    v("doorSouth", self.doorSouth);
    v("doorEast", self.doorEast);
    v("doorWest", self.doorWest);
    v("hidden", self.hidden);
    v("sealed", self.sealed);
    v("knownSecret", self.knownSecret);
  }
};

}  // namespace dungeon
