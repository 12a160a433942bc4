// A floor saved into its record and loaded back, and the records a load
// must refuse without touching the floor.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/bounded_json.h"
#include "core/random.h"
#include "dungeon/floor_save.h"
#include "dungeon/standard_floors.h"
#include "item_tokens.h"

namespace {

using dungeon::Dungeon;
using dungeon::ItemList;
using Json = nlohmann::ordered_json;

// Writes each tile's items as an index into a table of its own, as the save
// graph writes an object as a reference.
struct TableCodec {
  // Holds the inventories themselves by shared pointer, so reading an index back yields the very
  // same object. Both functions of the codec refer to this table through the struct, which must
  // therefore outlive the codec made from it.
  std::vector<dungeon::InventoryRef> table;
  dungeon::GroundCodec codec() {
    return {[this](const dungeon::InventoryRef& tile) {
              table.push_back(tile);
              return Json(table.size() - 1);
            },
            [this](const Json& v) {
              // Throws a plain runtime_error, not the floor's own error type, so the test with
              // unreadable items also shows that unpackSave turns a codec's failure into a
              // FloorSaveError.
              if (!v.is_number_unsigned() || v.get<size_t>() >= table.size()) throw std::runtime_error("no such items");
              return table[v.get<size_t>()];
            }};
  }
};

// A floor with its saved fields as the graph would set them, and blank grids.
Dungeon shapeOf(const Dungeon& d) {
  // The grids start out tiny on purpose: the load must take its size from the copied fields, and a
  // refused load can be seen to have left the small grids alone.
  Dungeon loaded;
  loaded.allocate(1, 1);
  loaded.maxSizeX = d.maxSizeX;
  loaded.maxSizeY = d.maxSizeY;
  loaded.maxMapSizeX = d.maxMapSizeX;
  loaded.maxMapSizeY = d.maxMapSizeY;
  loaded.floor = d.floor;
  return loaded;
}

// Packs one floor into a record that each test then reads, loads or breaks. The codec is kept as a
// member so that its table lasts from the save to the load.
class FloorSave : public ::testing::Test {
 protected:
  // The order matters: marks, items and the hand-made tile have to be in place before packSave
  // writes them out.
  void SetUp() override {
    floor = core::withSeed(12, [] { return dungeon::makeStandardFloor(7); });
    floor->explored(1, 1) = 1;
    // x and y differ here, so a save that swapped the axes would put the mark elsewhere. The next
    // mark covers the last column.
    floor->explored(3, 5) = 1;
    floor->explored(floor->explored.width() - 1, 0) = 1;
    floor->ground(1, 1)->items = {item_tokens::token(), item_tokens::token()};
    floor->ground(2, 0)->items = {item_tokens::token()};
    floor->ground(5, 3)->items = {item_tokens::token()};
    // Room 3 with only visited and room set.
    floor->inflatedGrid(0, 1) = dungeon::Cell(0, 1);
    floor->inflatedGrid(0, 1).roomID = 3;
    floor->inflatedGrid(0, 1).visited = true;
    floor->inflatedGrid(0, 1).room = true;
    // Tile (0, 1) was changed after the floor was made, so the walk map is filled again; otherwise
    // it could disagree with the loaded floor's when the two are compared.
    floor->fillWalkMap();
    dungeon::packSave(*floor, record, codec.codec());
  }

  std::shared_ptr<Dungeon> floor;
  TableCodec codec;
  Json record = Json::object();
};

TEST_F(FloorSave, LoadKeepsTilesMarksGroundAndWalkMap) {
  // Through its text, as a save holds it: the tiles stay exact integers.
  std::string text = core::dumpBoundedJson(record);
  // Tile (0, 0) is blank and packs to 0, and the next number in the list is tile (0, 1), so y runs
  // inside x.
  EXPECT_NE(text.find("[0,12884901936,"), std::string::npos);
  record = core::parseBoundedJson(text);
  // A key the load does not own. It must still be there afterwards, while the keys holding the
  // packed grids are taken out of the record.
  record["other"] = "kept";

  Dungeon loaded = shapeOf(*floor);
  dungeon::unpackSave(loaded, record, codec.codec());
  EXPECT_EQ(loaded.inflatedGrid, floor->inflatedGrid);
  EXPECT_EQ(loaded.explored, floor->explored);
  // The very same inventories where items lay, a fresh empty one on every
  // other tile.
  ASSERT_EQ(loaded.ground.width(), floor->ground.width());
  ASSERT_EQ(loaded.ground.height(), floor->ground.height());
  for (int32_t x = 0; x < loaded.ground.width(); ++x)
    for (int32_t y = 0; y < loaded.ground.height(); ++y) {
      ASSERT_TRUE(loaded.ground(x, y)) << x << "," << y;
      // Pointers are compared, not contents: an empty tile must have an inventory of its own, not
      // one shared with the saved floor.
      if (floor->itemsAt({x, y}).empty())
        EXPECT_TRUE(loaded.ground(x, y)->items.empty() && loaded.ground(x, y) != floor->ground(x, y));
      else
        EXPECT_EQ(loaded.ground(x, y), floor->ground(x, y));
    }
  EXPECT_EQ(loaded.walkmap, floor->walkmap);
  // The load does not rebuild these two; they stay empty.
  EXPECT_TRUE(loaded.grid.empty());
  EXPECT_TRUE(loaded.visitedCells.empty());
  EXPECT_EQ(record, Json({{"other", "kept"}}));
}

TEST_F(FloorSave, RecordLayout) {
  // The list is indexed by x first and then y, 24 by 24 for this floor.
  const Json& tiles = record["savedTiles"];
  ASSERT_EQ(tiles.size(), 24u);
  EXPECT_EQ(tiles[0].size(), 24u);
  EXPECT_EQ(tiles[0][1], 12884901936);
  // One text for each column, one character for each y: the mark at (3, 5) is the sixth character
  // of text 3.
  EXPECT_EQ(record["savedExplored"][3].get<std::string>(), "000001000000000000000000");
  EXPECT_EQ(record["savedExplored"][23].get<std::string>()[0], '1');
  // Triples in scan order, x outer: (1, 1), (2, 0), (5, 3).
  const Json& ground = record["savedGround"];
  // Ground is one flat list of x, y and the codec's value for each tile with items. Three such
  // tiles give nine entries, and empty tiles are left out.
  ASSERT_EQ(ground.size(), 9u);
  EXPECT_EQ((std::vector<int>{ground[0], ground[1], ground[3], ground[4], ground[6], ground[7]}),
            (std::vector<int>{1, 1, 2, 0, 5, 3}));
  EXPECT_EQ(codec.table[ground[2].get<size_t>()]->items.size(), 2u);
}

// Each case breaks one thing in a good record or in the shape of the receiving floor. The load has
// to check everything before it changes anything, because a failure must leave both the floor and
// the record as they were.
TEST_F(FloorSave, RefusesBrokenRecordsAndChangesNothing) {
  const std::vector<std::pair<const char*, std::function<void(Json&, Dungeon&)>>> cases = {
      {"tile not whole", [](Json& r, Dungeon&) { r["savedTiles"][2][3] = 1.5; }},
      {"tile negative", [](Json& r, Dungeon&) { r["savedTiles"][2][3] = -1; }},
      {"tile from 2^53", [](Json& r, Dungeon&) { r["savedTiles"][2][3] = 9007199254740992LL; }},
      {"tile as a float from 2^53", [](Json& r, Dungeon&) { r["savedTiles"][2][3] = 1e300; }},
      {"tile a text", [](Json& r, Dungeon&) { r["savedTiles"][2][3] = "48"; }},
      {"a column too few", [](Json& r, Dungeon&) { r["savedTiles"].erase(r["savedTiles"].size() - 1); }},
      {"a column too short", [](Json& r, Dungeon&) { r["savedTiles"][4].erase(0); }},
      {"tiles not a list", [](Json& r, Dungeon&) { r["savedTiles"] = Json::object(); }},
      {"no tiles", [](Json& r, Dungeon&) { r.erase("savedTiles"); }},
      {"explored text too long", [](Json& r, Dungeon&) { r["savedExplored"][0] = std::string(25, '0'); }},
      {"explored other character", [](Json& r, Dungeon&) { r["savedExplored"][1] = std::string(23, '0') + "2"; }},
      {"explored not texts", [](Json& r, Dungeon&) { r["savedExplored"][1] = 0; }},
      {"no explored marks", [](Json& r, Dungeon&) { r.erase("savedExplored"); }},
      {"ground past the grid", [](Json& r, Dungeon&) { r["savedGround"][0] = 24; }},
      {"ground above the grid", [](Json& r, Dungeon&) { r["savedGround"][1] = -1; }},
      {"ground half a triple", [](Json& r, Dungeon&) { r["savedGround"].push_back(1); }},
      {"ground twice on a tile",
       [](Json& r, Dungeon&) {
         // Moves the second triple from (2, 0) onto (1, 1), where the first already lies.
         r["savedGround"][3] = 1;
         r["savedGround"][4] = 1;
       }},
      {"ground items unreadable", [](Json& r, Dungeon&) { r["savedGround"][2] = "?"; }},
      {"no ground", [](Json& r, Dungeon&) { r.erase("savedGround"); }},
      {"shape of tiles not twice the cells", [](Json&, Dungeon& d) { d.maxMapSizeX = 23; }},
      {"shape too large", [](Json&, Dungeon& d) {
         // Both numbers grow together, so the tiles are still twice the cells and the size itself
         // has to be what is refused.
         d.maxSizeX = 1000000;
         d.maxMapSizeX = 2000000;
       }},
  };
  for (const auto& [name, breakIt] : cases) {
    Json broken = record;
    Dungeon loaded = shapeOf(*floor);
    breakIt(broken, loaded);
    // Taken after the break, since some cases change the floor and not the record.
    const Dungeon before = loaded;
    const Json brokenBefore = broken;
    EXPECT_THROW(dungeon::unpackSave(loaded, broken, codec.codec()), dungeon::FloorSaveError) << name;
    EXPECT_EQ(loaded.inflatedGrid, before.inflatedGrid) << name;
    EXPECT_EQ(loaded.walkmap, before.walkmap) << name;
    // A successful load removes its keys, so this also shows that none are removed before the
    // record is known to be good.
    EXPECT_EQ(broken, brokenBefore) << name;
  }
  // The largest exact number is a tile.
  Json edge = record;
  // 2^53 - 1 has all 53 bits set: the id in bits 32 to 52 reads as 2^21 - 1 and every flag is on.
  // Bits 14 to 31, which belong to no flag listed in the packing test, are set too and do not make
  // the load refuse.
  edge["savedTiles"][2][3] = 9007199254740991LL;
  Dungeon loaded = shapeOf(*floor);
  dungeon::unpackSave(loaded, edge, codec.codec());
  EXPECT_EQ(loaded.inflatedGrid(2, 3).roomID, (1 << 21) - 1);
  EXPECT_TRUE(loaded.inflatedGrid(2, 3).knownSecret);
}

}  // namespace
