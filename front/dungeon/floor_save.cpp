#include "dungeon/floor_save.h"

#include "items/inventory.h"

#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

namespace dungeon {
namespace {

using Json = nlohmann::ordered_json;

// 2^53: the first whole number a page's number cannot hold exactly.
constexpr int64_t kExactLimit = int64_t{1} << 53;

[[noreturn]] void refuse(const Dungeon& d, const std::string& why) {
  throw FloorSaveError("Saved floor " + std::to_string(d.floor) + " cannot be loaded: " + why);
}

// A whole number from 0 below 2^53, checked before any conversion.
std::optional<int64_t> wholeNumber(const Json& v) {
  if (v.is_number_unsigned()) {
    auto u = v.get<uint64_t>();
    if (u >= static_cast<uint64_t>(kExactLimit)) return std::nullopt;
    return static_cast<int64_t>(u);
  }
  if (v.is_number_integer()) {
    auto i = v.get<int64_t>();
    if (i < 0 || i >= kExactLimit) return std::nullopt;
    return i;
  }
  if (v.is_number_float()) {
    double d = v.get<double>();
    if (!std::isfinite(d) || d != std::floor(d) || d < 0 || d >= static_cast<double>(kExactLimit)) return std::nullopt;
    return static_cast<int64_t>(d);
  }
  return std::nullopt;
}

const Json& field(const Dungeon& d, const Json& record, const char* name) {
  if (!record.is_object() || !record.contains(name)) refuse(d, std::string("the record has no ") + name + ".");
  return record.at(name);
}

std::string at(int32_t x, int32_t y) { return "column " + std::to_string(x) + ", row " + std::to_string(y); }

Grid<Cell> readTiles(const Dungeon& d, const Json& saved) {
  const int32_t w = d.maxMapSizeX, h = d.maxMapSizeY;
  if (!saved.is_array() || saved.size() != static_cast<size_t>(w))
    refuse(d, "savedTiles must be " + std::to_string(w) + " columns.");
  Grid<Cell> tiles(w, h);
  for (int32_t x = 0; x < w; ++x) {
    const Json& column = saved[static_cast<size_t>(x)];
    if (!column.is_array() || column.size() != static_cast<size_t>(h))
      refuse(d, "savedTiles column " + std::to_string(x) + " must hold " + std::to_string(h) + " tiles.");
    for (int32_t y = 0; y < h; ++y) {
      std::optional<int64_t> packed = wholeNumber(column[static_cast<size_t>(y)]);
      if (!packed) refuse(d, "the tile at " + at(x, y) + " is not a whole number from 0 below 2^53.");
      tiles(x, y) = Cell::unpack(*packed, x, y);
    }
  }
  return tiles;
}

Grid<uint8_t> readExplored(const Dungeon& d, const Json& saved) {
  const int32_t w = d.maxMapSizeX, h = d.maxMapSizeY;
  if (!saved.is_array() || saved.size() != static_cast<size_t>(w))
    refuse(d, "savedExplored must be " + std::to_string(w) + " texts.");
  Grid<uint8_t> explored(w, h, 0);
  for (int32_t x = 0; x < w; ++x) {
    const Json& column = saved[static_cast<size_t>(x)];
    if (!column.is_string() || column.get_ref<const std::string&>().size() != static_cast<size_t>(h))
      refuse(d, "savedExplored text " + std::to_string(x) + " must be " + std::to_string(h) + " characters.");
    const std::string& marks = column.get_ref<const std::string&>();
    for (int32_t y = 0; y < h; ++y) {
      char c = marks[static_cast<size_t>(y)];
      if (c != '0' && c != '1') refuse(d, "savedExplored text " + std::to_string(x) + " holds a character other than 0 and 1.");
      explored(x, y) = c == '1' ? 1 : 0;
    }
  }
  return explored;
}

Grid<InventoryRef> readGround(const Dungeon& d, const Json& saved, const GroundCodec& codec) {
  const int32_t w = d.maxMapSizeX, h = d.maxMapSizeY;
  if (!saved.is_array() || saved.size() % 3 != 0) refuse(d, "savedGround must be a list of x, y, inventory triples.");
  Grid<InventoryRef> ground = emptyGround(w, h);
  Grid<uint8_t> filled(w, h, 0);
  for (size_t i = 0; i < saved.size(); i += 3) {
    const std::string entry = "savedGround entry " + std::to_string(i / 3);
    std::optional<int64_t> x = wholeNumber(saved[i]);
    std::optional<int64_t> y = wholeNumber(saved[i + 1]);
    if (!x || !y || *x >= w || *y >= h)
      refuse(d, entry + " lies outside the floor's " + std::to_string(w) + " by " + std::to_string(h) + " tiles.");
    const auto tx = static_cast<int32_t>(*x), ty = static_cast<int32_t>(*y);
    if (filled(tx, ty)) refuse(d, entry + " lies on a tile listed before, at " + at(tx, ty) + ".");
    filled(tx, ty) = 1;
    InventoryRef tile;
    try {
      tile = codec.read(saved[i + 2]);
    } catch (const std::exception& e) {
      refuse(d, entry + " holds no items that can be read: " + e.what());
    }
    if (!tile) refuse(d, entry + " holds no inventory.");
    ground(tx, ty) = std::move(tile);
  }
  return ground;
}

}  // namespace

void packSave(const Dungeon& floor, Json& record, const GroundCodec& codec) {
  Json tiles = Json::array();
  Json explored = Json::array();
  Json ground = Json::array();
  const int32_t w = floor.inflatedGrid.width(), h = floor.inflatedGrid.height();
  for (int32_t x = 0; x < w; ++x) {
    Json column = Json::array();
    std::string marks(static_cast<size_t>(h), '0');
    for (int32_t y = 0; y < h; ++y) {
      column.push_back(floor.inflatedGrid(x, y).pack());
      if (floor.explored.contains(x, y) && floor.explored(x, y)) marks[static_cast<size_t>(y)] = '1';
      if (!floor.itemsAt({x, y}).empty()) {
        ground.push_back(x);
        ground.push_back(y);
        ground.push_back(codec.write(floor.ground(x, y)));
      }
    }
    tiles.push_back(std::move(column));
    explored.push_back(std::move(marks));
  }
  record["savedTiles"] = std::move(tiles);
  record["savedExplored"] = std::move(explored);
  record["savedGround"] = std::move(ground);
}

void unpackSave(Dungeon& floor, Json& record, const GroundCodec& codec) {
  if (floor.maxSizeX < 1 || floor.maxSizeY < 1 || floor.maxSizeX > kMaxSavedFloorCells ||
      floor.maxSizeY > kMaxSavedFloorCells || floor.maxMapSizeX != 2 * floor.maxSizeX ||
      floor.maxMapSizeY != 2 * floor.maxSizeY)
    refuse(floor, "its shape of " + std::to_string(floor.maxSizeX) + " by " + std::to_string(floor.maxSizeY) +
                      " cells and " + std::to_string(floor.maxMapSizeX) + " by " + std::to_string(floor.maxMapSizeY) +
                      " tiles is not a floor's.");
  Grid<Cell> tiles = readTiles(floor, field(floor, record, "savedTiles"));
  Grid<uint8_t> explored = readExplored(floor, field(floor, record, "savedExplored"));
  Grid<InventoryRef> ground = readGround(floor, field(floor, record, "savedGround"), codec);
  // Everything was readable: only now does the floor change.
  floor.inflatedGrid = std::move(tiles);
  floor.explored = std::move(explored);
  floor.ground = std::move(ground);
  record.erase("savedTiles");
  record.erase("savedExplored");
  record.erase("savedGround");
  floor.grid = Grid<Cell>();
  floor.visitedCells.clear();
  floor.unvisitedCells.clear();
  floor.fillWalkMap();
}

}  // namespace dungeon
