// Auto-travel on a fake game driven by the fixed-step loop on the virtual
// clock: what it says, how fast it walks, how it crosses floors and what
// stops it.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/fixed_step_loop.h"
#include "dungeon/dungeon_deps.h"
#include "dungeon/floors.h"
#include "dungeon/traveller.h"
#include "blueprint_fixtures.h"
#include "item_tokens.h"
#include "support/sim_page.h"
#include "text/text.h"

namespace {

using blueprint_fixtures::Json;
using blueprint_fixtures::parse;
using dungeon::Dungeon;
using dungeon::Point;
using dungeon::Stair;

struct Line {
  std::string key;
  std::string place;
  bool operator==(const Line&) const = default;
};

// The game as the traveller sees it: a party on the run's floors that
// moves when told, processes each move's arrival on the next step, and
// records what is said.
class FakeGame : public dungeon::TravelGame {
 public:
  bool active = true, battle = false, menu = false, input = true, touch = false, labyrinth = false;
  int32_t floor = 0;
  Point at{1, 1}, last{1, 1};
  std::map<std::pair<int32_t, Stair>, Point> stairs;
  std::vector<Point> unexplored;
  std::optional<dungeon::FloorPoint> secret, deepest;
  std::vector<Line> lines;
  int32_t stepCount = 0;
  std::vector<int32_t> moveSteps;  // the game step of each move
  int downstairs = 0;
  dungeon::Traveller traveller{*this};

  bool gameActive() const override { return active; }
  bool battleActive() const override { return battle; }
  bool menuOpen() const override { return menu; }
  bool inputOk() const override { return input; }
  bool touchPlay() const override { return touch; }
  bool labyrinthRun() const override { return labyrinth; }
  int32_t partyFloor() const override { return floor; }
  Point position() const override { return at; }
  Point lastPosition() const override { return last; }
  std::optional<Point> knownStair(Stair s, int32_t f) const override {
    auto it = stairs.find({f, s});
    if (it == stairs.end()) return std::nullopt;
    return it->second;
  }
  std::vector<Point> unexploredCells(int32_t) const override { return unexplored; }
  std::optional<dungeon::FloorPoint> knownSecretLocation() const override { return secret; }
  std::optional<dungeon::FloorPoint> deepestPoint() const override { return deepest; }
  std::string shopName(const dungeon::Room& r) const override { return "Shop " + r.key; }

  void moveKey(Direction d) override {
    last = at;
    at = dungeon::step(at, d);
    moveSteps.push_back(stepCount);
  }
  void doDownstair() override {
    ++downstairs;
    ++floor;
    at = last = *dungeon::arrivalPoint(*dungeon::dungeonFloor(floor), Stair::Down);
  }
  void doUpstair() override {
    --floor;
    at = last = *dungeon::arrivalPoint(*dungeon::dungeonFloor(floor), Stair::Up);
  }
  void speak(const std::string& key, const text::Params& params) override {
    const text::Value* place = params.find("place");
    lines.push_back({key, place ? place->toText() : ""});
  }

  // One step of the game: the last move's arrival, then auto-travel.
  void step(double ms) {
    ++stepCount;
    if (at != last) last = at;
    traveller.update(ms);
  }
};

// Every tile of a floor explored.
std::shared_ptr<Dungeon> explored(std::shared_ptr<Dungeon> d) {
  for (auto& mark : d->explored) mark = 1;
  return d;
}

// Floor 0: A (start), a corridor, B (down).   #A+...+B#
// Floor 1: C (up), a corridor, S (a shop).   #C+...+S#
class Travel : public SimPageTest {
 protected:
  void SetUp() override {
    SimPageTest::SetUp();
    auto top = explored(Dungeon::fromBlueprint(
        parse({"#########", "#A+...+B#", "#########"}, {{"A", {{"start", true}}}, {"B", {{"down", true}}}}), 0));
    auto below = explored(Dungeon::fromBlueprint(
        parse({"#########", "#C+...+S#", "#########"}, {{"C", {{"up", true}}}, {"S", {{"down", true}}}}), 1));
    below->rooms[1]->isShop = true;
    below->rooms[1]->shop = item_tokens::tokenOf<dungeon::Shop>();
    dungeon::setDungeonFloors({top, below});
    loop = std::make_unique<core::FixedStepLoop>([this](double ms) { game.step(ms); });
    loop->start();
  }
  void TearDown() override {
    loop.reset();
    SimPageTest::TearDown();
  }
  Dungeon& floor(int32_t i) { return *dungeon::dungeonFloor(i); }
  void run(double ms) { page::sim::advance(ms); }

  FakeGame game;
  std::unique_ptr<core::FixedStepLoop> loop;
};

TEST_F(Travel, ToTheStairwayDownAStepEvery150Ms) {
  game.traveller.travelToDownstair();
  EXPECT_EQ(game.lines, (std::vector<Line>{{"travel.noStairsDown", ""}}));
  game.stairs[{0, Stair::Down}] = {7, 1};
  game.lines.clear();
  const int32_t started = game.stepCount;
  game.traveller.travelToDownstair();
  const std::string place = text::text("travel.stairsDown.place");
  EXPECT_EQ(game.lines, (std::vector<Line>{{"travel.start", place}}));
  run(2000);
  EXPECT_EQ(game.at, (Point{7, 1}));
  EXPECT_EQ(game.lines.back(), (Line{"travel.arrived", place}));
  EXPECT_FALSE(game.traveller.active());
  // Game time between moves: 150 ms at least, less than one step more.
  ASSERT_EQ(game.moveSteps.size(), 6u);
  const double stepMs = 1000.0 / 60;
  int32_t previous = started;
  for (int32_t s : game.moveSteps) {
    EXPECT_GE((s - previous) * stepMs, 150 - 1e-9);
    EXPECT_LT((s - previous) * stepMs, 150 + stepMs + 1e-9);
    previous = s;
  }
  game.lines.clear();
  game.traveller.travelToDownstair();
  EXPECT_EQ(game.lines, (std::vector<Line>{{"travel.alreadyThere", ""}}));
}

TEST_F(Travel, AShopTwoFloorsAwayOverTheStairs) {
  game.stairs[{0, Stair::Down}] = {7, 1};
  auto places = game.traveller.destinations();
  ASSERT_EQ(places.size(), 2u);
  const dungeon::Destination& shop = places[1];
  EXPECT_EQ(shop.menuLabel, text::text("travel.shopElsewhere.menu", {{"name", "Shop S"}, {"floor", 2}}));
  EXPECT_EQ(shop.cell, (Point{7, 1}));
  EXPECT_EQ(shop.floor, 1);
  game.traveller.start(shop);
  run(3000);
  EXPECT_EQ(game.downstairs, 1);
  EXPECT_EQ(game.floor, 1);
  EXPECT_EQ(game.at, (Point{7, 1}));
  EXPECT_EQ(game.lines, (std::vector<Line>{{"travel.start", shop.label}, {"travel.arrived", shop.label}}));
}

TEST_F(Travel, NoWayKnown) {
  // The stair is known, but floor 1 has no arrival from above.
  game.stairs[{0, Stair::Down}] = {7, 1};
  floor(1).rooms[0]->upstair = false;
  game.traveller.start({"", "the shop", {7, 1}, 1});
  EXPECT_EQ(game.lines, (std::vector<Line>{{"travel.noRoute", "the shop"}}));
  // Unexplored tiles are not walked: the corridor's middle is unknown.
  floor(1).rooms[0]->upstair = true;
  floor(0).explored(4, 1) = 0;
  game.lines.clear();
  game.traveller.travelToDownstair();
  EXPECT_EQ(game.lines, (std::vector<Line>{{"travel.noRoute", text::text("travel.stairsDown.place")}}));
  EXPECT_FALSE(game.traveller.active());
}

TEST_F(Travel, WhatStopsIt) {
  game.stairs[{0, Stair::Down}] = {7, 1};
  struct Case {
    const char* what;
    std::function<void(FakeGame&, Dungeon&)> happen;
    std::vector<Line> said;
  };
  dungeon::dungeonDeps().itemSeenOnGround = [](const items::Item&) { return false; };
  dungeon::dungeonDeps().itemIsCorpse = [](const items::Item&) { return false; };
  const std::vector<Case> cases = {
      {"a battle", [](FakeGame& g, Dungeon&) { g.battle = true; }, {}},
      {"a menu", [](FakeGame& g, Dungeon&) { g.menu = true; }, {}},
      {"input held", [](FakeGame& g, Dungeon&) { g.input = false; }, {}},
      {"the run ends", [](FakeGame& g, Dungeon&) { g.active = false; }, {}},
      {"a key", [](FakeGame& g, Dungeon&) { g.traveller.stop("explore.travel.stopped"); }, {{"explore.travel.stopped", ""}}},
      {"a door sealed ahead", [](FakeGame&, Dungeon& d) { d.inflatedGrid(5, 1).sealed = true; },
       {{"travel.stoppedBlocked", ""}}},
      {"an item found on the way", [](FakeGame&, Dungeon& d) { d.ground(5, 1)->add(item_tokens::token()); },
       {{"travel.stoppedItems", ""}}},
  };
  for (const Case& c : cases) {
    game.at = game.last = {1, 1};
    game.battle = game.menu = false;
    game.input = game.active = true;
    floor(0).inflatedGrid(5, 1).sealed = false;
    floor(0).ground(5, 1)->items.clear();
    game.traveller.travelToDownstair();
    run(320);  // two steps: on (3, 1)
    ASSERT_EQ(game.at, (Point{3, 1})) << c.what;
    game.lines.clear();
    c.happen(game, floor(0));
    run(1000);
    EXPECT_EQ(game.lines, c.said) << c.what;
    EXPECT_FALSE(game.traveller.active()) << c.what;
    EXPECT_NE(game.at, (Point{7, 1})) << c.what;
  }
  // Once stopped, a key says nothing.
  game.lines.clear();
  game.traveller.stop("explore.travel.stopped");
  EXPECT_TRUE(game.lines.empty());
}

TEST_F(Travel, ItemsSeenBeforeAndCorpsesDoNotStopIt) {
  game.stairs[{0, Stair::Down}] = {7, 1};
  auto seen = item_tokens::token(), corpse = item_tokens::token();
  floor(0).ground(4, 1)->items = {seen};
  floor(0).ground(5, 1)->items = {corpse};
  dungeon::dungeonDeps().itemSeenOnGround = [&](const items::Item& i) { return &i == seen.get(); };
  dungeon::dungeonDeps().itemIsCorpse = [&](const items::Item& i) { return &i == corpse.get(); };
  game.traveller.travelToDownstair();
  run(2000);
  EXPECT_EQ(game.at, (Point{7, 1}));
  EXPECT_EQ(game.lines.back().key, "travel.arrived");
}

// Until the items module wires what the traveller asks of an item, an item
// underfoot names the missing entry.
TEST_F(Travel, UnwiredItemQuestionsNameTheEntry) {
  game.stairs[{0, Stair::Down}] = {7, 1};
  floor(0).ground(2, 1)->add(item_tokens::token());
  game.traveller.travelToDownstair();
  game.traveller.sinceStepMs = dungeon::Traveller::STEP_MS;
  game.traveller.update(0);
  game.last = game.at;
  try {
    game.traveller.update(0);
    FAIL();
  } catch (const core::NotWiredError& e) {
    EXPECT_STREQ(e.what(), "dungeonDeps.itemSeenOnGround has not been wired up yet.");
  }
}

TEST_F(Travel, RoutesOverWhatThePartyMayWalk) {
  // Two ways from A to B: the short one through an explored sealed door,
  // the long one round the loop.
  //   #########
  //   #A+.%.+B#
  //   ###.#.###
  //   ###...###
  //   #########
  auto d = explored(Dungeon::fromBlueprint(parse({"#########", "#A+.%.+B#", "###.#.###", "###...###", "#########"},
                                                 {{"A", {{"start", true}}}, {"B", {{"down", true}}}}),
                                           0));
  dungeon::setDungeonFloors({d});
  auto way = game.traveller.route(0, {1, 1}, {7, 1});
  ASSERT_TRUE(way);
  EXPECT_EQ(way->size(), 10u);
  EXPECT_EQ(way->at(2), (Point{3, 2}));
  game.stairs[{0, Stair::Down}] = {7, 1};
  game.traveller.travelToDownstair();
  run(3000);
  EXPECT_EQ(game.at, (Point{7, 1}));
  EXPECT_EQ(game.lines.back().key, "travel.arrived");
  // Across a room a diagonal becomes a step across, then one down; the
  // start is left out; the target itself may be unexplored.
  auto room = explored(Dungeon::fromBlueprint(
      parse({"#######", "#AAA+B#", "#AAA###", "#AAA###", "#######"}, {{"A", {{"start", true}}}, {"B", {{"down", true}}}}), 0));
  room->explored(3, 3) = 0;
  dungeon::setDungeonFloors({room});
  EXPECT_EQ(game.traveller.route(0, {1, 1}, {3, 3}), (std::vector<Point>{{2, 1}, {2, 2}, {3, 2}, {3, 3}}));
  room->explored(2, 2) = 0;
  room->explored(2, 1) = 0;
  room->explored(1, 2) = 0;
  EXPECT_FALSE(game.traveller.route(0, {1, 1}, {3, 3}).has_value());
}

TEST_F(Travel, DestinationsInOrder) {
  game.floor = 1;
  game.at = game.last = {3, 1};
  game.stairs[{1, Stair::Down}] = {7, 1};
  game.stairs[{1, Stair::Up}] = {1, 1};
  game.unexplored = {{5, 1}, {4, 1}};
  game.secret = dungeon::FloorPoint{1, {5, 1}};
  game.deepest = dungeon::FloorPoint{0, {4, 1}};
  // Floor 0's B is a shop the party has seen; floor 1's S too.
  floor(0).rooms[1]->isShop = true;
  floor(0).rooms[1]->shop = item_tokens::tokenOf<dungeon::Shop>();
  auto menu = [&] {
    std::vector<std::string> labels;
    for (const auto& d : game.traveller.destinations()) labels.push_back(d.menuLabel);
    return labels;
  };
  const std::vector<std::string> full = {
      text::text("travel.stairsDown.menu"),
      text::text("travel.stairsUp.menu"),
      text::text("travel.unexplored.menu"),
      text::text("travel.mystery.menu"),
      text::text("travel.shopMenu", {{"name", "Shop S"}}),
      text::text("travel.deepest.menu", {{"floor", 1}}),
      text::text("travel.shopElsewhere.menu", {{"name", "Shop B"}, {"floor", 1}}),
  };
  EXPECT_EQ(menu(), full);
  EXPECT_EQ(game.traveller.destinations()[2].cell, (Point{4, 1}));  // the nearer one
  game.labyrinth = true;
  EXPECT_EQ(menu(), std::vector<std::string>(full.begin(), full.begin() + 5));
  game.labyrinth = false;
  game.touch = true;
  EXPECT_EQ(menu()[0], text::text("travel.stairsDown.menuTouch"));
  // A shop whose room the party has not seen is not offered.
  floor(1).explored(7, 1) = 0;
  floor(0).explored(7, 1) = 0;
  game.touch = false;
  EXPECT_EQ(menu(), (std::vector<std::string>{full[0], full[1], full[2], full[3], full[5]}));
}

}  // namespace
