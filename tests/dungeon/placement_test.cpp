// Where things are placed: free tiles, distances, lair tiles, random and
// distant rooms, and the queries that answer nothing without drawing.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/random.h"
#include "dungeon/placement.h"
#include "blueprint_fixtures.h"
#include "item_tokens.h"

namespace {

using blueprint_fixtures::Json;
using blueprint_fixtures::parse;
using dungeon::Dungeon;
using dungeon::Point;

// A row of one-tile rooms joined by corridors; rooms[i] lies at column
// cols[i]. The first is the stair up, the last the stair down.
std::shared_ptr<Dungeon> roomRow(const std::vector<int32_t>& cols) {
  std::string row = "#";
  Json rooms = Json::object();
  for (size_t i = 0; i < cols.size(); ++i) {
    if (i > 0) row += "+" + std::string(static_cast<size_t>(cols[i] - cols[i - 1] - 3), '.') + "+";
    std::string key(1, static_cast<char>('A' + i));
    row += key;
    rooms[key] = i == 0 ? Json{{"up", true}} : i + 1 == cols.size() ? Json{{"down", true}} : Json::object();
  }
  row += "#";
  std::string rock(row.size(), '#');
  return Dungeon::fromBlueprint(parse({rock, row, rock}, rooms), 1);
}

// The column of the room a query chose, over many seeds.
std::set<int32_t> distantColumns(const std::vector<int32_t>& cols) {
  std::set<int32_t> seen;
  for (int seed = 0; seed < 200; ++seed) {
    auto d = roomRow(cols);
    auto cell = core::withSeed(seed, [&] { return dungeon::getDistantRoomCell(*d, false, false); });
    seen.insert(cell->x);
  }
  return seen;
}

TEST(Placement, DistantRoomThresholds) {
  // The farthest room 12 steps away: only it.
  EXPECT_EQ(distantColumns({1, 5, 9, 13}), (std::set<int32_t>{13}));
  // 30 steps: every room at least 20 steps away, never the one at 10.
  EXPECT_EQ(distantColumns({1, 11, 21, 25, 31}), (std::set<int32_t>{21, 25, 31}));
  // A filter narrows the candidates; one candidate left is simply taken.
  auto d = roomRow({1, 5, 9, 13});
  auto only = core::withSeed(1, [&] {
    return dungeon::getDistantRoomCell(*d, false, false, std::nullopt, [](const dungeon::Room& r) { return r.key == "B"; });
  });
  EXPECT_EQ(only, (Point{5, 1}));
}

TEST(Placement, NoAllowedRoomOpensTheSecretRoom) {
  // #A+a=S#: A is the stair up, S the secret stair down behind the door.
  auto d = Dungeon::fromBlueprint(
      parse({"#######", "#A+a=S#", "#######"}, {{"A", {{"up", true}}}, {"S", {{"down", true}}}}, {{"a", {{"opens", true}}}}),
      2);
  auto& secret = *d->rooms[1];
  ASSERT_TRUE(secret.secret);
  secret.isShop = true;
  secret.inv.push_back(item_tokens::token());
  auto cell = core::withSeed(3, [&] { return dungeon::getRandomRoomCell(*d, false, false); });
  EXPECT_EQ(cell, (Point{5, 1}));
  EXPECT_FALSE(secret.secret);
  EXPECT_FALSE(secret.isShop);
  EXPECT_TRUE(secret.inv.empty());
  EXPECT_FALSE(d->inflatedGrid(4, 1).hidden);
  // With the stair up allowed, A is a choice as well and nothing opens.
  auto again = Dungeon::fromBlueprint(
      parse({"#######", "#A+a=S#", "#######"}, {{"A", {{"up", true}}}, {"S", {{"down", true}}}}, {{"a", {{"opens", true}}}}),
      2);
  EXPECT_EQ(core::withSeed(3, [&] { return dungeon::getRandomRoomCell(*again, true, false); }), (Point{1, 1}));
  EXPECT_TRUE(again->rooms[1]->secret);
}

TEST(Placement, LairPrefersTilesThatCutNothing) {
  // The side passage's tip is the one hall tile whose loss strands nothing;
  // the passage's middle would strand its tip, the main corridor the stair.
  auto d = Dungeon::fromBlueprint(parse({"#########", "#A+...+B#", "###.#####", "###.#####", "#########"},
                                        {{"A", {{"up", true}}}, {"B", {{"down", true}}}}),
                                  1);
  for (int seed = 0; seed < 20; ++seed)
    EXPECT_EQ(core::withSeed(seed, [&] { return dungeon::getRandomLairCell(*d, false); }), (Point{3, 3}));
}

TEST(Placement, DistancesAndFreeTiles) {
  // #A+a=B+.%C#
  auto d = Dungeon::fromBlueprint(blueprint_fixtures::doorRow(), 1);
  auto steps = dungeon::stepsFrom(*d, {1, 1});
  EXPECT_EQ(steps.at({3, 1}), 2);
  EXPECT_FALSE(steps.reaches({4, 1}));  // hidden
  EXPECT_EQ(dungeon::stepsFrom(*d, {1, 1}, true).at({9, 1}), 8);  // sealed doors are walked
  EXPECT_FALSE(dungeon::walkDistances(*d, {1, 1}, Point{2, 1}).reaches({3, 1}));
  EXPECT_TRUE(dungeon::walkDistances(*d, {0, 0}, std::nullopt).empty());
  EXPECT_EQ(dungeon::freeCells(*d, false), (std::vector<Point>{{2, 1}, {3, 1}, {6, 1}, {7, 1}, {8, 1}}));
  EXPECT_EQ(dungeon::freeCells(*d, true).size(), 6u);
  EXPECT_EQ(dungeon::stairCell(*d, dungeon::Stair::Down), (Point{9, 1}));
  EXPECT_EQ(dungeon::getRoomDownStairCell(*d), (Point{9, 1}));
  EXPECT_FALSE(dungeon::stairCell(*d, dungeon::Stair::Up).has_value());
  EXPECT_EQ(dungeon::getCellsAroundRoom(*d, 1), (std::vector<Point>{{4, 0}, {4, 1}, {5, 0}, {5, 1}, {6, 0}, {6, 1}}));
  auto cell = core::withSeed(5, [&] { return dungeon::getRandomFreeCell(*d, false); });
  ASSERT_TRUE(cell);
  EXPECT_TRUE(dungeon::isFreeCell(*d, *cell, false));
  d->ground(1, 1)->add(item_tokens::token());
  EXPECT_EQ(dungeon::getTopLeftInventoryInRoom(*d, *d->rooms[0]), d->ground(1, 1));
}

// Queries that nothing satisfies answer at once and leave the random
// sequence where it was.
TEST(Placement, NothingQualifiesNothingDrawn) {
  Dungeon blank;
  auto oneUpRoom = roomRow({1, 5});
  oneUpRoom->rooms[1]->upstair = true;
  core::withSeed(9, [&] {
    EXPECT_FALSE(dungeon::getRandomFreeCell(blank, true).has_value());
    EXPECT_EQ(dungeon::getRandomRoom(*oneUpRoom, false), nullptr);
    EXPECT_EQ(dungeon::getRandomRoom(blank, true), nullptr);
    EXPECT_FALSE(dungeon::getRandomLairCell(blank, false).has_value());
    double next = core::nextRandom();
    EXPECT_EQ(next, core::withSeed(9, [] { return core::nextRandom(); }));
  });
  EXPECT_NE(core::withSeed(9, [&] { return dungeon::getRandomRoom(*oneUpRoom, true); }), nullptr);
}

}  // namespace
