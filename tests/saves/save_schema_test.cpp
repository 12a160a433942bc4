// Reading saves of older schemas: which schemas load, and the migration of
// a floor's packed tiles.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "dungeon/dungeon.h"
#include "dungeon/room.h"
#include "saves/register_save_class.h"
#include "saves/save_graph.h"
#include "support/sim_page.h"

namespace {

using Json = nlohmann::ordered_json;
using dungeon::Dungeon;

// Registers the classes a floor document is made of, since neither writing nor reading finds a
// class that is not registered.
class SaveSchema : public SimPageTest {
 protected:
  void SetUp() override {
    SimPageTest::SetUp();
    saves::registerSaveClass<Dungeon>();
    saves::registerSaveClass<dungeon::Room>();
    saves::registerSaveClass<dungeon::DungeonSpot>();
  }

  // A blank floor of 2 by 2 cells whose tile (1, 2) is packed as given.
  static Json floorDocument(const Json& tile) {
    auto floor = std::make_shared<Dungeon>();
    floor->allocate(2, 2);
    Json doc = saves::writeSaveGraph(floor);
    const Json& names = doc["classes"][0][1];
    for (size_t i = 0; i < names.size(); ++i)
      if (names[i] == "savedTiles") doc["root"][i + 1][2][3] = tile;
    return doc;
  }
};

TEST_F(SaveSchema, StatusOfASchema) {
  // Only the numbers 4 and 5 load, and 4.0 counts as 4. Whatever is not a whole number, text and
  // null included, is older. 1e300 fits no integer type, so it must be judged newer without being
  // converted to one.
  const std::vector<std::pair<Json, const char*>> cases = {
      {5, "loads"}, {4, "loads"}, {4.0, "loads"}, {6, "newer"}, {3, "older"}, {"5", "older"},
      {4.5, "older"}, {nullptr, "older"}, {-1, "older"}, {1e300, "newer"}};
  for (const auto& [schema, status] : cases)
    EXPECT_STREQ(saves::schemaStatusName(saves::schemaStatus(schema)), status) << schema.dump();
}

TEST_F(SaveSchema, WrittenDocumentsCarryTheCurrentSchema) {
  Json doc = floorDocument(0);
  EXPECT_EQ(doc["schema"], 5);
  EXPECT_EQ(doc["root"][0], 7);
}

TEST_F(SaveSchema, AFloorOfSchemaFourHasItsRoomNumbersMoved) {
  // Schema 4 packs the room number above 14 bits: 3 * 16384 + 5 = 49157 is room 3 with low bits 5.
  // Schema 5 keeps the low bits and moves the room above 32 bits, giving 12884901893.
  Json doc = floorDocument(3 * 16384 + 5);
  // A document without a schema is read as schema 4, although a schema of null is refused as
  // older.
  doc.erase("schema");
  auto floor = saves::readSaveGraph<std::shared_ptr<Dungeon>>(doc);
  EXPECT_EQ(floor->inflatedGrid(1, 2).roomID, 3);
  EXPECT_EQ(floor->inflatedGrid(1, 2).pack(), int64_t{3} * 4294967296 + 5);
  EXPECT_TRUE(floor->inflatedGrid(1, 2).exitNorth);

  // Read as schema 5 the same number is taken as it stands: no room.
  doc["schema"] = 5;
  // 49157 is less than 4294967296, so nothing is left for the room part.
  EXPECT_EQ(saves::readSaveGraph<std::shared_ptr<Dungeon>>(doc)->inflatedGrid(1, 2).roomID, 0);
  // The override wins over the document's own schema.
  EXPECT_EQ(saves::readSaveGraph<std::shared_ptr<Dungeon>>(doc, Json(4))->inflatedGrid(1, 2).roomID, 3);
}

TEST_F(SaveSchema, MigratedTileValues) {
  // 16383 is the largest value with no room number and stays; 16384 is room 1 with empty low bits.
  // Text, negative numbers and fractions pass through unchanged, but a whole number stored as a
  // double is moved too.
  const std::vector<std::pair<Json, Json>> cases = {
      {0, 0},
      {16383, 16383},
      {16384, 4294967296},
      {Json(3.0 * 16384 + 5), int64_t{3} * 4294967296 + 5},
      {"7", "7"},
      {-1, -1},
      {1.5, 1.5},
  };
  for (const auto& [in, out] : cases) EXPECT_EQ(saves::migratedTile(in), out) << in.dump();
}

TEST_F(SaveSchema, OtherSchemasAreRefused) {
  const std::vector<std::pair<Json, std::string>> cases = {
      {6, "A save of format 6 is from a newer version."},
      {3, "A save of format 3 is from an older version."},
      {"5", "A save of format 5 is from an older version."},
  };
  for (const auto& [schema, message] : cases) {
    Json doc = floorDocument(0);
    doc["schema"] = schema;
    try {
      saves::readSaveGraph<std::shared_ptr<Dungeon>>(doc);
      ADD_FAILURE() << schema.dump() << " read";
    } catch (const saves::SaveFormatError&) {
      ADD_FAILURE() << "a schema error is not a broken document";
    } catch (const saves::SaveSchemaError& e) {
      EXPECT_EQ(e.what(), message);
    }
  }
}

}  // namespace
