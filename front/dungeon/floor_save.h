#pragma once
// How a floor is saved: its tile grid, explored marks and ground items are
// packed into three fields of its saved record ("savedTiles",
// "savedExplored", "savedGround") and read back from them. A loaded floor
// has tiles only: its cell plan and the generator's work lists stay empty.
#include <functional>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "dungeon/dungeon.h"

namespace dungeon {

// How the save graph holds the items of one tile inside the floor's record:
// as one of its own values, written and read back by the graph (which
// alone knows how items are saved).
struct GroundCodec {
  std::function<nlohmann::ordered_json(const InventoryRef&)> write;
  // Throws when the value is not a tile's inventory.
  std::function<InventoryRef(const nlohmann::ordered_json&)> read;
};

// A saved floor that cannot be loaded; the floor is left as it was.
class FloorSaveError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The largest floor a save may hold, in cells a side.
inline constexpr int32_t kMaxSavedFloorCells = 128;

// Adds the three packed fields to the floor's record: the tiles as columns
// of packed numbers, the explored marks as one text of "0" and "1" per
// column, and a flat list x, y, inventory for every tile whose ground holds an
// item (x outer, y inner).
void packSave(const Dungeon& floor, nlohmann::ordered_json& record, const GroundCodec& codec);

// Reads the three fields back into a floor whose saved fields (its shape
// among them) are already set, deletes them from the record, and makes the
// walk map from the tiles. Refuses with a FloorSaveError, before changing
// anything, a record whose fields are missing or of the wrong shape, whose
// tile numbers are not whole numbers from 0 below 2^53, whose explored
// texts hold other lengths or characters, or whose ground lies outside the
// tiles or twice on one tile.
void unpackSave(Dungeon& floor, nlohmann::ordered_json& record, const GroundCodec& codec);

}  // namespace dungeon
