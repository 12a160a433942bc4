// Walking the small hand-built floor: the move and its arrival, the
// rolls, routes, the day, the stairs and the exploration menu.
#include <gtest/gtest.h>

#include "actors/player.h"
#include "dungeon/floors.h"
#include "dungeon/room_feature.h"
#include "exploration_fixture.h"
#include "game/exploration.h"
#include "text/text.h"
#include "support/fixed_draws.h"

namespace {

using dungeon::Point;

TEST_F(ExplorationTest, TheGameHoldsTheRunsOnePlayer) {
  ASSERT_NE(game->player, nullptr);
  EXPECT_EQ(actors::getPlayer(), game->player);
}

TEST_F(ExplorationTest, TheArrivalComesTheStepAfterTheMoveAndASecondMoveWaitsForIt) {
  game->moveKey(Direction::East);
  EXPECT_EQ(p().position, (Point{6, 2}));
  // Mend: a second arrow before the arrival moves nothing.
  game->moveKey(Direction::East);
  EXPECT_EQ(p().position, (Point{6, 2}));
  EXPECT_NE(p().lastPosition, p().position);
  step();
  EXPECT_EQ(p().lastPosition, p().position);
  EXPECT_TRUE(floor->explored(6, 2));
  walk(Direction::East);
  EXPECT_EQ(p().position, (Point{7, 2}));
  // Entering the room marks its whole interior and hears its stair.
  EXPECT_TRUE(floor->explored(9, 3));
  EXPECT_EQ(heard(line("explore.stairs.downHere")), 1);
  ASSERT_NE(p().stairCell(actors::StairDirection::Down, 0), nullptr);
}

TEST_F(ExplorationTest, AWallOnlyBumps) {
  game->moveKey(Direction::North);
  EXPECT_EQ(p().position, (Point{5, 2}));
}

TEST_F(ExplorationTest, TheRandomEncounterRollsOnlyAfterTheGraceSteps) {
  int started = 0;
  game->startRandomEncounter.fill([&] { ++started; });
  struct Case {
    int32_t stepsBefore;
    bool rolls;
  } cases[] = {{7, true}, {6, false}};
  for (const Case& c : cases) {
    started = 0;
    p().stepsSinceLastEncounter = c.stepsBefore;
    p().position = {5, 2};
    FixedDraws draws({0.0});
    game::takeStep(*game);
    EXPECT_EQ(started, c.rolls ? 1 : 0) << c.stepsBefore;
  }
}

TEST_F(ExplorationTest, NoRollInAShopWithAMenuOpenOrInABattle) {
  int started = 0;
  game->startRandomEncounter.fill([&] { ++started; });
  bool battle = false;
  game->battleActive.fill([&] { return battle; });
  enum class Setting { Shop, Menu, Battle };
  for (Setting setting : {Setting::Shop, Setting::Menu, Setting::Battle}) {
    started = 0;
    battle = setting == Setting::Battle;
    floor->rooms[1]->isShop = setting == Setting::Shop;
    floor->rooms[1]->shop = setting == Setting::Shop ? exploration_fixture::standInShop() : nullptr;
    if (setting == Setting::Menu) {
      game::contextMenu(*game);
      ASSERT_TRUE(game->menuOpen());
    }
    p().stepsSinceLastEncounter = 20;
    p().position = {8, 2};
    FixedDraws draws({0.0, 0.0});
    game::takeStep(*game);
    EXPECT_EQ(started, 0) << static_cast<int>(setting);
    EXPECT_EQ(draws.used(), 0u) << static_cast<int>(setting);
    game->activeMenu()->active = false;
  }
}

TEST_F(ExplorationTest, ASecondLairBattleWaitsWhileTheFirstRuns) {
  bool battle = false;
  game->battleActive.fill([&] { return battle; });
  std::vector<int> started;
  game->lairBattlesHere.fill([&] {
    return std::vector<std::function<void()>>{[&] { started.push_back(1), battle = true; },
                                              [&] { started.push_back(2), battle = true; }};
  });
  game::takeStep(*game);
  EXPECT_EQ(started, (std::vector<int>{1}));
  // With a battle already under way, neither starts.
  started.clear();
  game::takeStep(*game);
  EXPECT_TRUE(started.empty());
}

TEST_F(ExplorationTest, DoorsAndWallsSoundOnTheMoveAndTheStepOnTheArrival) {
  hearCues({"dooropen", "doorclose", "WalkWall", "Step"});
  // Each move's sounds end before the next.
  // Into the door, back out of it into the corridor, and into the wall.
  for (Direction d : {Direction::East, Direction::West, Direction::North}) {
    game->moveKey(d);
    step(12);
  }
  // The engine may hold back a repeat of the same short cue, so the second
  // arrival's step is not asserted.
  std::vector<std::string> heardCues = cues();
  ASSERT_GE(heardCues.size(), 4u);
  EXPECT_EQ(std::vector<std::string>(heardCues.begin(), heardCues.begin() + 3),
            (std::vector<std::string>{"dooropen", "Step", "doorclose"}));
  EXPECT_EQ(heardCues.back(), "WalkWall");
}

TEST_F(ExplorationTest, DirectionsCutThePathIntoRuns) {
  using R = game::DirectionRun;
  // Three north-east steps: each counts in an east and a north run.
  std::vector<Point> path = {{1, 4}, {2, 3}, {3, 2}};
  std::vector<R> runs = game::directionRuns({0, 5}, path);
  ASSERT_EQ(runs.size(), 6u);
  EXPECT_EQ(runs[0], (R{Direction::East, 1}));
  EXPECT_EQ(runs[1], (R{Direction::North, 1}));
  EXPECT_EQ(game::directionRuns({0, 0}, {{1, 0}, {2, 0}, {2, 1}}),
            (std::vector<R>{{Direction::East, 2}, {Direction::South, 1}}));
  game::listDirectionsToCell(*game, {5, 2}, "Here:");
  EXPECT_EQ(heard("Here: " + line("explore.directions.alreadyThere")), 1);
  // A run's steps are counted in words that fit the number.
  EXPECT_EQ(text::text("explore.directions.steps", {{"steps", 1}, {"count", 1}}), "one step");
  game::listDirectionsToCell(*game, {6, 2}, "There:");
  EXPECT_EQ(heard("one step"), 1);
}

TEST_F(ExplorationTest, ExplorationCompleteIsSpokenOnceWhenTheLastCellIsExplored) {
  game::takeStep(*game);  // lists the doors on both sides
  for (Direction d : {Direction::West, Direction::West, Direction::East, Direction::East, Direction::East})
    walk(d);
  EXPECT_EQ(heard(line("explore.directions.explorationComplete")), 0);
  walk(Direction::East);
  EXPECT_EQ(heard(line("explore.directions.explorationComplete")), 1);
  walk(Direction::West);
  EXPECT_EQ(heard(line("explore.directions.explorationComplete")), 1);
}

TEST_F(ExplorationTest, TheDayTurnsOnTheTwentyFirstArrival) {
  int32_t day = core::Calendar::day();
  for (int i = 0; i < 20; ++i) game::takeStep(*game);
  EXPECT_EQ(core::Calendar::day(), day);
  game::takeStep(*game);
  EXPECT_EQ(core::Calendar::day(), day + 1);
}

TEST_F(ExplorationTest, ADropCountIsReadAsAWholeNumberOrTheWholeStack) {
  struct Case {
    const char* text;
    int32_t count;
  } cases[] = {{"", 5}, {"abc", 5}, {"9", 5}, {"0", 0}, {"2", 2}, {" 3 ", 3}, {"-2", 0}, {"+4", 4}, {"2.5", 5}};
  for (const Case& c : cases) EXPECT_EQ(game::readDropCount(c.text, 5), c.count) << '"' << c.text << '"';
}

TEST_F(ExplorationTest, GoingDownFromTheLastFloorDoesNothingAndFromFloorOneOpensTheTown) {
  std::vector<game::TownEntered> town;
  game->openTown.fill([&](game::TownEntered from) { town.push_back(from); });
  p().setFloor(game::MAX_DUNGEON_DEPTH - 1);
  game::goDown(*game);
  EXPECT_EQ(p().floor(), game::MAX_DUNGEON_DEPTH - 1);
  EXPECT_TRUE(town.empty());
  p().setFloor(1);
  game::goDown(*game);
  EXPECT_EQ(p().floor(), 1);
  EXPECT_EQ(town, (std::vector<game::TownEntered>{game::TownEntered::FromAbove}));
}

TEST_F(ExplorationTest, TakingTheStairsArrivesAtTheStairThePartyCameBy) {
  auto below = exploration_fixture::twoRooms();
  dungeon::setDungeonFloors({floor, below});
  p().setFloor(0);
  p().position = p().lastPosition = floor->rooms[1]->firstTile();
  game::goDown(*game);
  EXPECT_EQ(p().floor(), 1);
  EXPECT_EQ(actors::Player::currentDungeon(), below);
  EXPECT_EQ(p().position, below->rooms[0]->firstTile());  // the stair up of the floor below
  p().lastPosition = p().position;
  game::goUp(*game);
  EXPECT_EQ(p().floor(), 0);
  EXPECT_EQ(actors::Player::currentDungeon(), floor);
  EXPECT_EQ(p().position, floor->rooms[1]->firstTile());  // back at the stair down
}

TEST_F(ExplorationTest, TheContextMenuListsTheStairAndEndsWithSave) {
  p().position = p().lastPosition = {8, 2};
  game::contextMenu(*game);
  ASSERT_TRUE(game->menuOpen());
  const auto& rows = game->activeMenu()->items;
  ASSERT_GE(rows.size(), 10u);
  EXPECT_EQ(rows.front().name.rfind(line("explore.context.descend"), 0), 0u);
  EXPECT_EQ(rows.back().name.rfind(line("explore.context.save"), 0), 0u);
}

TEST_F(ExplorationTest, TheContextMenuNamesTheRoomsFeatureAsItIsSpoken) {
  auto room = floor->rooms[1];
  dungeon::furnishFeature(*floor, room, *dungeon::featureById("collapsingVault"));
  p().position = p().lastPosition = {8, 2};
  game::contextMenu(*game);
  ASSERT_TRUE(game->menuOpen());
  std::string name = dungeon::featureName(*room);
  ASSERT_FALSE(name.empty());
  ASSERT_NE(name, room->feature);
  int rows = 0;
  for (const auto& row : game->activeMenu()->items) {
    if (row.name.rfind(line("explore.context.feature", {{"name", name}}), 0) == 0) ++rows;
    EXPECT_EQ(row.name.find(room->feature), std::string::npos) << row.name;
  }
  EXPECT_EQ(rows, 1);
}

// The shortest walk wins, the first listed of equal walks, and a cell with
// no way to it is passed over; with none reachable the floor is explored.
TEST_F(ExplorationTest, TheNearestUnexploredCellIsTheShortestWalkAndTheFirstListedOfEqualOnes) {
  p().position = p().lastPosition = {2, 2};
  p().ensureFloorTracking(p().floor());
  auto& list = p().unexploredCellsHere();
  auto cell = [&](int32_t x, int32_t y) {
    auto c = std::make_shared<dungeon::Cell>(floor->inflatedGrid(x, y));
    c->x = x;
    c->y = y;
    return c;
  };
  auto spokenFor = [&](Point expected) {
    said.clear();
    game::listDirectionsToCell(*game, expected, line("explore.directions.nearestUnexplored"));
    return said;
  };
  // (0, 0) is rock; the east room is nearer by neither axis nor walk.
  list = {cell(0, 0), cell(8, 2), cell(3, 3), cell(1, 1)};
  const auto toThree = spokenFor({3, 3});
  said.clear();
  game::doClosestUnexplored(*game);
  EXPECT_EQ(said, toThree);
  // Only the far room: a long walk still wins over none.
  list = {cell(8, 2), cell(0, 0)};
  const auto toEast = spokenFor({8, 2});
  said.clear();
  game::doClosestUnexplored(*game);
  EXPECT_EQ(said, toEast);
  list = {cell(0, 0)};
  said.clear();
  game::doClosestUnexplored(*game);
  EXPECT_EQ(said, (std::vector<std::string>{line("explore.directions.allExplored")}));
}

}  // namespace
