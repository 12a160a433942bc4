// Floors built from blueprints, the registry of blueprints and the legend
// as the game reads it.
#include <gtest/gtest.h>

#include "dungeon/blueprint_legend.h"
#include "dungeon/blueprint_registry.h"
#include "blueprint_fixtures.h"
#include "support/sim_page.h"
#include "text/languages.h"
#include "text/table_loader.h"

namespace {

using blueprint_fixtures::Json;
using blueprint_fixtures::parse;
using dungeon::Dungeon;
using dungeon::Point;
using dungeon::TileKind;

// Cells sit on the odd tiles, so 25 tiles make (25 - 1) / 2 = 12 cells. The inflated grid has two
// tiles for each cell, 24, and so lacks the map's last row and column, while the walkmap keeps all
// 25.
TEST(BlueprintFloor, TwentyFiveSquareMakesTwelveCells) {
  std::vector<std::string> map(25, std::string(25, '#'));
  // 3 + 19 + 3 = 25 characters, as wide as the rock rows. B stands at column 23, which is cell (23
  // - 1) / 2 = 11.
  map[1] = "#A+" + std::string(19, '.') + "+B#";
  auto bp = parse(map, {{"A", {{"start", true}}}, {"B", {{"down", true}}}});
  EXPECT_EQ(bp.cellsX, 12);
  EXPECT_EQ(bp.cellsY, 12);
  auto d = Dungeon::fromBlueprint(bp, 3);
  EXPECT_EQ(d->grid.width(), 12);
  EXPECT_EQ(d->grid.height(), 12);
  EXPECT_EQ(d->inflatedGrid.width(), 24);
  EXPECT_EQ(d->inflatedGrid.height(), 24);
  EXPECT_EQ(d->walkmap.width, 25);
  EXPECT_EQ(d->walkmap.height, 25);
  EXPECT_EQ(d->floor, 3);
  EXPECT_EQ(d->blueprint, "fixture");
  // The start room has neither stair; B is at cell (11, 0).
  ASSERT_EQ(d->rooms.size(), 2u);
  EXPECT_FALSE(d->rooms[0]->upstair || d->rooms[0]->downstair);
  EXPECT_EQ(d->rooms[1]->x, 11);
  EXPECT_TRUE(d->rooms[1]->downstair);
}

// The columns of the fixture's middle row are A 1, plain door 2, spot a 3, secret door 4, B 5,
// plain door 6, corridor 7, sealed door 8, C 9 and rock 10.
TEST(BlueprintFloor, TilesCellsRoomsAndSpots) {
  auto bp = blueprint_fixtures::doorRow();
  auto d = Dungeon::fromBlueprint(bp, 1);
  const auto& t = d->inflatedGrid;
  EXPECT_TRUE(t(1, 1).room && t(1, 1).visited);
  EXPECT_TRUE(t(2, 1).door && !t(2, 1).hidden);
  EXPECT_TRUE(t(4, 1).door && t(4, 1).hidden);
  EXPECT_TRUE(t(8, 1).door && t(8, 1).sealed);
  EXPECT_TRUE(t(3, 1).visited && !t(3, 1).room);  // the spot lies in the corridor
  EXPECT_FALSE(t(0, 1).visited);
  // A room's ID is its index in the room list: A is 0, B is 1, C is 2.
  EXPECT_EQ(t(9, 1).roomID, 2);
  // Hidden and sealed doors are walkable; the party is kept off them by pathTo.
  EXPECT_EQ(d->walkmap.at(4, 1), 1);
  EXPECT_EQ(d->walkmap.at(8, 1), 1);
  EXPECT_EQ(d->walkmap.at(10, 1), 0);
  // Cells: exits toward visited tiles, door flags on door tiles.
  const auto& cell1 = d->grid(1, 0);
  // Cell (1, 0) is tile (3, 1), the spot between the plain door at column 2 and the secret one at
  // column 4. The secret door counts as an exit and a door here too.
  EXPECT_TRUE(cell1.visited && !cell1.room);
  EXPECT_TRUE(cell1.exitWest && cell1.doorWest && cell1.exitEast && cell1.doorEast);
  EXPECT_FALSE(cell1.exitNorth || cell1.exitSouth);
  EXPECT_TRUE(d->grid(4, 0).room);
  EXPECT_EQ(d->grid(4, 0).roomID, 2);
  // Rooms in order A, B, C; B's doors are not all secret, so it is no secret room.
  ASSERT_EQ(d->rooms.size(), 3u);
  EXPECT_EQ(d->rooms[1]->key, "B");
  // Rooms are placed in cells: B's tile column 5 becomes (5 - 1) / 2 = 2.
  EXPECT_EQ(d->rooms[1]->x, 2);
  EXPECT_FALSE(d->rooms[1]->secret);
  EXPECT_TRUE(d->rooms[2]->downstair);
  ASSERT_EQ(d->spots.size(), 1u);
  // Unlike rooms, a spot keeps its tile position, (3, 1), not its cell (1, 0).
  EXPECT_EQ(d->spots[0], (dungeon::DungeonSpot{3, 1, "a", false}));
}

TEST(BlueprintFloor, ArrivalRoomFirstAndSpotsWidenRooms) {
  // B comes first on the map, A is where the party arrives; the spots a and
  // b beside A's letter make it three tiles wide, c lies in the corridor.
  auto bp = parse({"#########", "#Bab+c+A#", "#########"}, {{"A", {{"up", true}}}, {"B", {{"down", true}}}},
                  {{"a", Json::object()}, {"b", Json::object()}, {"c", Json::object()}});
  ASSERT_EQ(bp.rooms.size(), 2u);
  EXPECT_EQ(bp.rooms[0].key, "A");
  EXPECT_EQ(bp.rooms[1].key, "B");
  EXPECT_EQ(bp.rooms[1].width, 3);
  // Room numbers follow the arrival-first order, so A at column 7 is 0 although B stands first on
  // the map. Column 2 is the spot a, which belongs to B.
  EXPECT_EQ(bp.roomAt(7, 1), 0);
  EXPECT_EQ(bp.roomAt(2, 1), 1);
  // A spot takes the kind of the ground it lies on: b at column 3 is room, c at column 5 is
  // corridor floor.
  EXPECT_EQ(bp.kinds(3, 1), TileKind::Room);
  EXPECT_EQ(bp.kinds(5, 1), TileKind::Floor);
  ASSERT_EQ(bp.spots.size(), 3u);
  EXPECT_EQ(bp.spots[2].key, "c");
  auto d = Dungeon::fromBlueprint(bp, 0);
  EXPECT_TRUE(d->rooms[0]->upstair);
  EXPECT_EQ(d->rooms[1]->width, 2);  // three tiles are two cells
}

// A room is secret only when every door it has is secret. In the second map B's one door is the
// secret one from C, and B comes last in the list because it is drawn after C.
TEST(BlueprintFloor, RoomBehindOnlySecretDoorsIsSecret) {
  auto bp = parse({"#########", "#A+a=B+C#", "#########"}, {{"A", {{"start", true}}}, {"C", {{"down", true}}}},
                  {{"a", {{"opens", true}}}});
  EXPECT_FALSE(bp.rooms[1].secret);  // B also has a plain door
  auto secret = parse({"#########", "#A+.+C=B#", "#########"}, {{"A", {{"start", true}}}, {"C", {{"down", true}}}});
  ASSERT_EQ(secret.rooms[2].key, "B");
  EXPECT_TRUE(secret.rooms[2].secret);
  EXPECT_TRUE(Dungeon::fromBlueprint(secret, 0)->rooms[2]->secret);
}

using BlueprintRegistry = SimPageTest;

TEST_F(BlueprintRegistry, DefineReplacesAndFloorsFindTheirBlueprint) {
  dungeon::BlueprintDefinition def;
  def.id = "hall";
  def.name = "Hall";
  def.map = {"#######", "#A+.+B#", "#######"};
  dungeon::RoomEntry start, down;
  start.start = true;
  down.down = true;
  down.name = "The old hall";
  def.rooms.set("A", start);
  def.rooms.set("B", down);
  // Defining the same id again puts a new blueprint in the old one's place: the two pointers
  // differ, and the list still has one entry, the second.
  auto first = dungeon::defineBlueprint(def);
  down.name = "The new hall";
  def.rooms.set("B", down);
  auto second = dungeon::defineBlueprint(def);
  ASSERT_EQ(dungeon::allBlueprints().size(), 1u);
  EXPECT_EQ(dungeon::allBlueprints()[0], second);
  EXPECT_NE(first, second);
  // A definition with a faulty map throws before it is registered, so the list stays as it was.
  def.id = "broken";
  def.map = {};
  EXPECT_THROW(dungeon::defineBlueprint(def), dungeon::BlueprintError);
  EXPECT_EQ(dungeon::allBlueprints().size(), 1u);
  auto floor = Dungeon::fromBlueprint(*second, 4);
  // The floor leads back to the registered blueprint, so its legend is the one defined last.
  EXPECT_EQ(dungeon::blueprintOf(*floor), second);
  EXPECT_EQ(dungeon::blueprintRoom(*floor, "B")->name, "The new hall");
  // An empty key and a letter the map doesn't have both give an empty optional.
  EXPECT_FALSE(dungeon::blueprintRoom(*floor, "").has_value());
  EXPECT_FALSE(dungeon::blueprintRoom(*floor, "C").has_value());
  // A floor made without a blueprint has none to find, and the lookup answers null.
  Dungeon generated(2);
  EXPECT_EQ(dungeon::blueprintOf(generated), nullptr);
}

class BlueprintLegend : public SimPageTest {
 protected:
  static void useLanguage(std::string_view json) {
    text::Language lang = text::buildLanguage({{"language", json}}, "en");
    // The name is copied first, because lang is moved into the registry on the next line and can't
    // be relied on after that.
    std::string name = lang.name;
    text::addLanguage(std::move(lang));
    text::setLanguage(name);
  }
};

TEST_F(BlueprintLegend, TranslationsLieOverTheEntries) {
  // The path maps.crypt in this table is what the blueprint below passes as its text key; that is
  // how its translations are found.
  useLanguage(R"({"$language": "Testish", "$locale": "xx", "maps": {"crypt": {
      "rooms": {"A": {"name": "La crypte", "lair": "Des os bougent."}},
      "spots": {"a": {"say": "Goutte.", "opens": "Ça grince."}}}}})");
  auto bp = dungeon::registerBlueprint(parse(
      {"#######", "#A+a=B#", "#######"},
      {{"A", {{"start", true}, {"name", "The crypt"}, {"text", "Cold."}, {"lair", true}}}, {"B", {{"down", true}}}},
      {{"a", {{"opens", true}, {"say", "Drip."}, {"again", true}}}}, "maps.crypt"));
  auto floor = Dungeon::fromBlueprint(*bp, 0);
  auto room = dungeon::blueprintRoom(*floor, "A");
  ASSERT_TRUE(room);
  EXPECT_EQ(room->name, "La crypte");
  EXPECT_EQ(room->text, "Cold.");  // not translated: kept
  // The legend says only lair: true; the translation's text takes the place of the flag, so the
  // variant now holds a string. The spot's opens below changes in the same way, while flags with
  // no translation, such as start and again, pass through.
  EXPECT_EQ(std::get<std::string>(room->lair), "Des os bougent.");
  EXPECT_TRUE(room->start);
  auto spot = dungeon::blueprintSpot(*floor, floor->spots[0]);
  ASSERT_TRUE(spot);
  EXPECT_EQ(spot->say, "Goutte.");
  EXPECT_EQ(std::get<std::string>(spot->opens), "Ça grince.");
  EXPECT_TRUE(spot->again);
  // A room without a record stays as written.
  EXPECT_FALSE(dungeon::blueprintRoom(*floor, "B")->name.has_value());
}

// A bare string is short for a cue with range 12, volume 1 and no repeat time. A record fills in
// only what it leaves out: here the range is absent and becomes 12, while 8.0 and 0.5 are kept.
TEST(BlueprintLegendSounds, SpotSoundDefaults) {
  dungeon::SpotEntry none;
  EXPECT_FALSE(dungeon::spotSound(none).has_value());
  dungeon::SpotEntry plain;
  plain.sound = std::string("ping");
  auto p = dungeon::spotSound(plain);
  ASSERT_TRUE(p);
  EXPECT_EQ(p->cue, "ping");
  EXPECT_FALSE(p->every.has_value());
  EXPECT_EQ(p->range, 12);
  EXPECT_EQ(p->volume, 1);
  dungeon::SpotEntry full;
  full.sound = dungeon::SpotSoundRecord{"drip", 8.0, std::nullopt, 0.5};
  auto f = dungeon::spotSound(full);
  EXPECT_EQ(f->every, 8.0);
  EXPECT_EQ(f->range, 12);
  EXPECT_EQ(f->volume, 0.5);
}

}  // namespace
