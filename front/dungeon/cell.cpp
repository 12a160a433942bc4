/*
 * Reaches a cell's exits and doors by direction and converts its flags and room id to and from one
 * integer. pack and unpack walk the same flag table, which keeps them inverse to each other. The
 * position is not part of the number, so unpack takes it from the caller.
 */
#include "dungeon/cell.h"

namespace dungeon {

// The order is the saved format: moving an entry changes what already packed numbers mean.
bool Cell::* const Cell::kFlags[Cell::kFlagCount] = {
    &Cell::exitNorth, &Cell::exitSouth, &Cell::exitEast,  &Cell::exitWest, &Cell::visited,
    &Cell::room,      &Cell::door,      &Cell::doorNorth, &Cell::doorSouth, &Cell::doorEast,
    &Cell::doorWest,  &Cell::hidden,    &Cell::sealed,    &Cell::knownSecret,
};

namespace {
constexpr int64_t kRoomUnit = int64_t{1} << 32;
}

int32_t Cell::exitCount() const {
  return static_cast<int32_t>(exitNorth) + static_cast<int32_t>(exitSouth) + static_cast<int32_t>(exitEast) +
         static_cast<int32_t>(exitWest);
}

bool& Cell::exit(Direction d) {
  switch (d) {
    case Direction::North: return exitNorth;
    case Direction::South: return exitSouth;
    case Direction::East: return exitEast;
    case Direction::West: break;
  }
  return exitWest;
}

// The cast only reuses the switch above; the flag is returned by value and nothing is written.
bool Cell::exit(Direction d) const { return const_cast<Cell*>(this)->exit(d); }

bool& Cell::doorOn(Direction d) {
  switch (d) {
    case Direction::North: return doorNorth;
    case Direction::South: return doorSouth;
    case Direction::East: return doorEast;
    case Direction::West: break;
  }
  return doorWest;
}

bool Cell::doorOn(Direction d) const { return const_cast<Cell*>(this)->doorOn(d); }

int64_t Cell::pack() const {
  int64_t bits = 0;
  for (int b = 0; b < kFlagCount; ++b)
    if (this->*kFlags[b]) bits |= int64_t{1} << b;
  // Flags fill bits 0 to 13, below the room unit, so the parts cannot overlap: room 3 with visited
  // and room set gives 3 * 2^32 + 48.
  return static_cast<int64_t>(roomID) * kRoomUnit + bits;
}

Cell Cell::unpack(int64_t packed, int32_t atX, int32_t atY) {
  Cell c(atX, atY);
  c.roomID = static_cast<int32_t>(packed / kRoomUnit);
  int64_t rest = packed - static_cast<int64_t>(c.roomID) * kRoomUnit;
  for (int b = 0; b < kFlagCount; ++b) c.*kFlags[b] = ((rest >> b) & 1) != 0;
  return c;
}

}  // namespace dungeon
