// Exploring a small hand-built floor: two rooms joined by a corridor
// through doors, the stair up in the west room and the stair down in the
// east one.
#include <gtest/gtest.h>

#include "actors/player.h"
#include "dungeon/floors.h"
#include "game/exploration.h"
#include "game/unfilled_seams.h"
#include "game_fixture.h"
#include "support/fixed_draws.h"

namespace {

using dungeon::Point;

// Tiles: west room x 1..3, y 1..3; door (4,2); corridor (5,2); door (6,2);
// east room x 7..9, y 1..3.
std::shared_ptr<dungeon::Dungeon> twoRooms() {
  auto f = std::make_shared<dungeon::Dungeon>();
  f->allocate(6, 3);
  auto room = [&](int32_t id, int32_t cx, bool up) {
    auto r = std::make_shared<dungeon::Room>();
    r->id = id;
    r->x = cx;
    r->y = 0;
    r->width = 2;
    r->height = 2;
    r->upstair = up;
    r->downstair = !up;
    r->guardians.clear();
    f->rooms.push_back(r);
    for (Point p : game::interiorCells(*r)) {
      f->inflatedGrid(p).visited = true;
      f->inflatedGrid(p).room = true;
    }
  };
  room(0, 0, true);
  room(1, 3, false);
  for (int32_t x : {4, 5, 6}) f->inflatedGrid(x, 2).visited = true;
  f->inflatedGrid(4, 2).door = true;
  f->inflatedGrid(6, 2).door = true;
  f->fillWalkMap();
  return f;
}

class ExplorationTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    started();
    floor = twoRooms();
    dungeon::setDungeonFloors({floor});
    game->gameActive = true;
    p().position = p().lastPosition = {5, 2};
  }
  actors::Player& p() { return *game->player; }
  void walk(Direction d) {
    game->moveKey(d);
    step();
  }
  std::shared_ptr<dungeon::Dungeon> floor;
};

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
  auto below = twoRooms();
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

}  // namespace
