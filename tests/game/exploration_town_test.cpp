// The town between floors 1 and 2, the town portal, the rain of the upper
// floors, and what exploring keeps on the saved player.
#include <gtest/gtest.h>

#include "exploration_fixture.h"
#include "game/save_classes.h"
#include "saves/save_graph.h"

namespace {

using dungeon::Point;
using game::TownEntered;

// Runs on a three-floor dungeon whose town is nothing but four filled hooks. openTown only records
// how the town was entered, while setInTown writes the flag that inTown reads back, so a flow that
// enters or leaves the town meets its own change the next time it asks.
class TownTest : public ExplorationTest {
 protected:
  void SetUp() override {
    ExplorationTest::SetUp();
    floors = {floor, exploration_fixture::twoRooms(), exploration_fixture::twoRooms()};
    dungeon::setDungeonFloors(floors);
    game->openTown.fill([this](TownEntered from) { opened.push_back(from); });
    game->inTown.fill([this] { return inTown; });
    game->setInTown.fill([this](bool now) { inTown = now; });
    game->closeTownScreen.fill([this] { ++closed; });
  }
  // Starts the portal as a flow and returns without waiting for it, so a test must advance the
  // page's clock before it looks at the outcome.
  void portal() { game->startFlow(game::townPortal(*game)); }
  std::vector<std::shared_ptr<dungeon::Dungeon>> floors;
  std::vector<TownEntered> opened;
  bool inTown = false;
  int closed = 0;
};

TEST_F(TownTest, TheStairFromFloorOneOpensTheTownAndAfterLeavingItReachesFloorTwo) {
  p().setFloor(1);
  game::goDown(*game);
  EXPECT_EQ(p().floor(), 1);
  EXPECT_EQ(opened, (std::vector<TownEntered>{TownEntered::FromAbove}));
  // Setting Left by hand plays the part of walking out of the town. The next goDown then goes
  // through to floor 2 and puts the state back to None, which is why the climb afterwards meets
  // the town again.
  game->townEntered = TownEntered::Left;
  game::goDown(*game);
  EXPECT_EQ(p().floor(), 2);
  EXPECT_EQ(game->townEntered, TownEntered::None);
  EXPECT_EQ(opened.size(), 1u);
  // Climbing from floor 2 meets the town again.
  game::goUp(*game);
  EXPECT_EQ(p().floor(), 2);
  EXPECT_EQ(opened.back(), TownEntered::FromBelow);
}

TEST_F(TownTest, APortalOpenedFewerThanThirtyFiveArrivalsAgoIsRecharging) {
  p().lastTownPortal = game::TOWN_PORTAL_THRESHOLD - 1;
  portal();
  page::sim::advance(5000);
  EXPECT_EQ(heard(line("explore.portal.recharging")), 1);
  EXPECT_TRUE(opened.empty());
  EXPECT_FALSE(p().portalOpen);
  // Asked in town without an open portal, it only says so.
  inTown = true;
  // With the recharge complete, being in town without an open portal is what brings the answer
  // here.
  p().lastTownPortal = game::TOWN_PORTAL_THRESHOLD;
  portal();
  page::sim::advance(5000);
  EXPECT_EQ(heard(line("explore.portal.inTown")), 1);
  EXPECT_TRUE(opened.empty());
}

TEST_F(TownTest, ThePortalTakesFourSecondsToTheTownAndBringsThePartyBack) {
  p().setFloor(2);
  p().position = p().lastPosition = {8, 2};
  p().lastTownPortal = game::TOWN_PORTAL_THRESHOLD;
  portal();
  EXPECT_EQ(heard(line("explore.portal.create")), 1);
  // The two advances bracket the arrival: after 3900 ms nothing has moved, and after 4100 ms the
  // whole change has happened.
  page::sim::advance(3900);
  EXPECT_TRUE(opened.empty());
  EXPECT_EQ(p().floor(), 2);
  page::sim::advance(200);
  EXPECT_EQ(opened, (std::vector<TownEntered>{TownEntered::FromAbove}));
  EXPECT_EQ(game->townEntered, TownEntered::FromAbove);
  EXPECT_TRUE(inTown);
  EXPECT_TRUE(p().portalOpen);
  EXPECT_EQ(p().lastTownPortal, 0);
  // The party waits at floor 1's stair down, above the town.
  EXPECT_EQ(p().floor(), 1);
  EXPECT_EQ(p().position, floors[1]->rooms[1]->firstTile());
  // The place the party left, floor 2 at (8, 2), is kept on the player while it is in town, and
  // the second portal brings it back to exactly that cell.
  EXPECT_EQ(p().floorBeforePort, 2);
  EXPECT_EQ(p().postionBeforePort, (Point{8, 2}));

  // The same call now leads the other way, because portalOpen is set.
  portal();
  EXPECT_EQ(heard(line("explore.portal.createReturn")), 1);
  page::sim::advance(4100);
  EXPECT_FALSE(p().portalOpen);
  EXPECT_EQ(closed, 1);
  EXPECT_FALSE(inTown);
  EXPECT_EQ(p().floor(), 2);
  EXPECT_EQ(actors::Player::currentDungeon(), floors[2]);
  EXPECT_EQ(p().position, (Point{8, 2}));
  // Floors are spoken counting from one, so index 2 is read out as 3.
  EXPECT_EQ(heard(line("explore.portal.returned", {{"floor", 3}})), 1);
  // The arrival is processed at once: the room is explored and counted.
  EXPECT_TRUE(floors[2]->explored(8, 2));
  // The outward trip set the count to 0 and the arrival back on floor 2 adds one.
  EXPECT_EQ(p().lastTownPortal, 1);
}

TEST_F(TownTest, RainFallsOnTheTwoUpperFloorsOnly) {
  std::vector<std::string> calls;
  game->startRain.fill([&](double v) { calls.push_back("start " + std::to_string(int(v))); });
  game->setRainVolume.fill([&](double v) { calls.push_back("volume " + std::to_string(int(v))); });
  game->stopRain.fill([&] { calls.push_back("stop"); });
  // The order of the cases matters, since each starts from the rain the one before left. Floor 1
  // after floor 0 only changes the volume, floor 3 after floor 2 has nothing left to stop, and
  // floor 1 after floor 3 must start the rain anew.
  struct Case {
    int32_t floor;
    std::vector<std::string> calls;
  } cases[] = {
      {0, {"start 55", "volume 55"}},
      {1, {"volume 35"}},
      {2, {"stop"}},
      {3, {}},
      {1, {"start 35", "volume 35"}},
  };
  for (const Case& c : cases) {
    calls.clear();
    p().floor_ = c.floor;
    game::setAmbienceLevel(*game);
    EXPECT_EQ(calls, c.calls) << c.floor;
  }
  // The Velmound run has no sky over it.
  p().mode = GameMode::Velmound;
  calls.clear();
  p().floor_ = 0;
  game::setAmbienceLevel(*game);
  // The last case left rain falling at 35, so a stop is due here even on floor 0.
  EXPECT_EQ(calls, (std::vector<std::string>{"stop"}));
}

TEST_F(TownTest, TheTownLoopPlaysWhileInTown) {
  int starts = 0, stops = 0;
  game->startTownAmbience.fill([&] { ++starts; });
  game->stopTownAmbience.fill([&] { ++stops; });
  inTown = true;
  game::setAmbienceLevel(*game);
  // A second call in the same state must not start the loop again, so starts stays at 1.
  game::setAmbienceLevel(*game);
  EXPECT_EQ(starts, 1);
  inTown = false;
  game::setAmbienceLevel(*game);
  EXPECT_EQ(stops, 1);
}

TEST_F(TownTest, TheStepCountsTheDeepestPlaceAndBeenHereAreSavedWithThePlayer) {
  p().setFloor(1);
  p().position = {8, 2};
  game::takeStep(*game);
  // Both arrivals are on the same cell, yet each one counts toward the portal, which gives 2.
  game::takeStep(*game);
  ASSERT_TRUE(p().deepestPoint);
  EXPECT_EQ(*p().deepestPoint, (dungeon::FloorPoint{1, {8, 2}}));
  EXPECT_TRUE(p().beenHere);
  EXPECT_EQ(p().lastTownPortal, 2);
  game::registerSaveClasses();
  auto back = saves::deepCopy(game->player);
  EXPECT_EQ(back->lastTownPortal, 2);
  EXPECT_TRUE(back->beenHere);
  EXPECT_EQ(back->deepestPoint, p().deepestPoint);
}

}  // namespace
