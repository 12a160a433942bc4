// The dungeon picture on the simulated canvas: its perspective, its fitting,
// the turning of the movement keys in first person, repaints only on
// change, the battle box and status lines, and the door pictures' seams.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "../game/exploration_fixture.h"
#include "actors/actor.h"
#include "combat/encounter.h"
#include "core/embedded.h"
#include "page/sim/canvas.h"
#include "page/sim/sim.h"
#include "ui/door_seams.h"
#include "ui/dungeon_view.h"
#include "ui/view_geometry.h"

namespace {

using page::sim::canvasReplays;

// Every line of the last replay that starts with the call's name.
std::vector<std::string> callsOf(const std::string& name) {
  std::vector<std::string> out;
  if (canvasReplays().empty()) return out;
  for (const auto& c : canvasReplays().back().calls)
    if (c.rfind(name + " ", 0) == 0 || c == name) out.push_back(c);
  return out;
}

bool drew(const std::string& line) {
  auto texts = callsOf(line.substr(0, line.find(' ')));
  return std::find(texts.begin(), texts.end(), line) != texts.end();
}

TEST(ViewGeometry, FramesOfTheDepthsRoundAsThePageDoes) {
  struct Case {
    int depth;
    ui::DepthFrame frame;
  };
  for (const Case& c : std::vector<Case>{{0, {0, 340, 0, 342}},
                                         {1, {68, 272, 68, 274}},
                                         {2, {105, 235, 106, 236}},
                                         {4, {141, 199, 142, 200}},
                                         {9, {150, 190, 150, 192}}})
    EXPECT_EQ(ui::frameAt(c.depth), c.frame) << c.depth;
  // Lanes at depth 1: the centre lane's edges and the next lane's far edge.
  EXPECT_EQ(ui::lateral(1, -0.5), 68);
  EXPECT_EQ(ui::lateral(1, 0.5), 272);
  EXPECT_EQ(ui::lateral(1, 1.5), 476);
}

TEST(ViewGeometry, SideWallDepthIsPerspectiveCorrect) {
  double nearX = ui::lateral(0, 0.5), farX = ui::lateral(1, 0.5);
  double c = ui::depthScale(0), u = ui::depthScale(1);
  double middle = ui::sideWallX(nearX, farX, c, u, 0.5);
  // Halfway along the wall lies nearer the far edge than halfway across.
  EXPECT_LT(std::abs(middle - farX), std::abs(middle - nearX));
  EXPECT_NEAR(middle, nearX + (farX - nearX) * (1 / (1 + (1 / 0.6 - 1) * 0.5) - 1) / (0.6 - 1), 1e-9);
  for (double t : {0.0, 0.2, 0.5, 0.8, 1.0})
    EXPECT_NEAR(ui::sideWallT(nearX, farX, c, u, ui::sideWallX(nearX, farX, c, u, t)), t, 1e-9) << t;
}

TEST(DoorSeams, DarkColumnsOfOpaquePixelsAreSeams) {
  // Four columns of four rows: a clear column, a dark gap, a light board,
  // and one with two dark and two light pixels (50%, not a seam).
  const int w = 4, h = 4;
  std::vector<uint8_t> rgba(w * h * 4, 0);
  auto put = [&](int x, int y, uint8_t v, uint8_t a) {
    uint8_t* p = &rgba[(y * w + x) * 4];
    p[0] = p[1] = p[2] = v;
    p[3] = a;
  };
  for (int y = 0; y < h; ++y) {
    put(0, y, 0, 100);  // too clear to count
    put(1, y, 10, 255);
    put(2, y, 250, 255);
    put(3, y, y < 2 ? 0 : 255, 255);
  }
  EXPECT_EQ(ui::doorSeams(w, h, rgba), (std::vector<bool>{false, true, false, false}));
  EXPECT_EQ(ui::doorSeams(w, h, {}), (std::vector<bool>(4, false))) << "no pixels, no seams";
}

TEST(DoorSeams, ARangeTakesItsFirstSeamElseThePlainCentre) {
  //                        0     1      2      3     4      5     6
  std::vector<bool> seams{true, false, true, false, true, false, true};
  struct Case {
    double from, to;
    int column;
  };
  for (const Case& c : std::vector<Case>{{0, 2, 3},    // the outer column never counts: no seam, the centre
                                         {0, 3, 2},
                                         {1.2, 3.9, 2},
                                         {3, 5, 4},
                                         {5, 6.5, 3}})
    EXPECT_EQ(ui::seamColumn(seams, c.from, c.to), c.column) << c.from << ".." << c.to;
  std::vector<bool> centreSeam{false, false, false, true, false, false, false};
  EXPECT_EQ(ui::seamColumn(centreSeam, 0.5, 1.5), 2) << "the centre's neighbour towards the range";
  EXPECT_EQ(ui::seamColumn(centreSeam, 4.5, 5.5), 4);
}

TEST(DoorArt, FourEmbeddedPicturesOfTheirSizesWithSeams) {
  const int sizes[4][2] = {{86, 161}, {55, 101}, {36, 67}, {24, 45}};
  for (int d = 1; d <= 4; ++d) {
    auto png = embeddedFile("images/door-" + std::to_string(d) + ".png");
    ASSERT_TRUE(png) << d;
    // The size from the header: width and height after the signature and
    // the header's length and type.
    auto big = [&](size_t at) {
      const auto* p = reinterpret_cast<const unsigned char*>(png->data()) + at;
      return (p[0] << 24) | (p[1] << 16) | (p[2] << 8) | p[3];
    };
    EXPECT_EQ(big(16), sizes[d - 1][0]) << d;
    EXPECT_EQ(big(20), sizes[d - 1][1]) << d;
  }
}

class DungeonViewTest : public ExplorationTest {
 protected:
  void SetUp() override {
    ExplorationTest::SetUp();
    canvas = page::sim::addElement("view", "canvas");
    view.attach(canvas);
    page::sim::advance(20);  // the door pictures decode
    view.setEnabled(true);
    for (int32_t x = 0; x < floor->explored.width(); ++x)
      for (int32_t y = 0; y < floor->explored.height(); ++y) floor->explored(x, y) = 1;
  }
  // The view's input before the game's, as the boot steps them.
  void viewStep() {
    input.update();
    view.handleInput(*game);
  }
  page::Element canvas{0};
  ui::DungeonView view;
};

TEST_F(DungeonViewTest, FirstPersonTurnsTheKeysIntoFacingMoves) {
  struct Case {
    const char* name;
    int turns;  // quarter turns right before the step
    std::vector<std::pair<const char*, const char*>> keys;
    const char* facing;
    const char* move;  // the one move the game sees, or none
  };
  for (const Case& c : std::vector<Case>{
           {"forward facing east", 1, {{"ArrowUp", "ArrowUp"}}, "east", "move.east"},
           {"left then forward", 1, {{"ArrowLeft", "ArrowLeft"}, {"ArrowUp", "ArrowUp"}}, "north", "move.north"},
           {"back facing east", 1, {{"ArrowDown", "ArrowDown"}}, "east", "move.west"},
           {"a right turn alone", 0, {{"ArrowRight", "ArrowRight"}}, "east", nullptr},
       }) {
    view.setEnabled(false);
    view.setEnabled(true);  // facing north again
    view.turn(c.turns);
    for (const auto& [code, value] : c.keys) type(key(code, value));
    viewStep();
    EXPECT_EQ(view.facingName(), c.facing) << c.name;
    for (const char* move : {"move.north", "move.south", "move.east", "move.west"})
      EXPECT_EQ(game->actions->repeat(move), c.move && std::string(move) == c.move) << c.name << " " << move;
    game->update(kStep);
    page::sim::advance(kStep);
  }
}

TEST_F(DungeonViewTest, ForwardMovesTheParty) {
  view.turn(1);
  type(key("ArrowUp", "ArrowUp"));
  viewStep();
  game->update(kStep);
  EXPECT_EQ(p().position.x, 6);
  EXPECT_EQ(p().position.y, 2);
}

TEST_F(DungeonViewTest, FourRightsComeBackToNorth) {
  std::vector<std::string> facings;
  for (int i = 0; i < 4; ++i) {
    type(key("ArrowRight", "ArrowRight"));
    viewStep();
    facings.push_back(view.facingName());
    step();
  }
  EXPECT_EQ(facings, (std::vector<std::string>{"east", "south", "west", "north"}));
}

TEST_F(DungeonViewTest, CardinalModeFacesTheMoveAndLeavesItToTheGame) {
  view.setFirstPerson(false);
  type(key("ArrowDown", "ArrowDown"));
  viewStep();
  EXPECT_EQ(view.facingName(), "south");
  EXPECT_TRUE(game->actions->repeat("move.south"));
}

TEST_F(DungeonViewTest, SwitchedOffItDrawsNothingAndTakesNoKeys) {
  view.setEnabled(false);
  page::sim::clearCanvasReplays();
  type(key("ArrowUp", "ArrowUp"));
  viewStep();
  EXPECT_TRUE(game->actions->repeat("move.north"));
  view.render(*game);
  EXPECT_TRUE(canvasReplays().empty());
}

TEST_F(DungeonViewTest, AnUnchangedFrameIsPaintedOnceAndAResizePaintsAgain) {
  page::sim::clearCanvasReplays();
  view.render(*game);
  view.render(*game);
  EXPECT_EQ(canvasReplays().size(), 1u);
  view.turn(1);
  view.render(*game);
  EXPECT_EQ(canvasReplays().size(), 2u) << "a turn changes the frame";
  view.fit(1024, 684);
  view.render(*game);
  EXPECT_EQ(canvasReplays().size(), 3u) << "a resize repaints";
  EXPECT_EQ(canvasReplays().back().scale, 2);
}

TEST_F(DungeonViewTest, FitChoosesTheBackingAndShownScales) {
  struct Case {
    double ratio;
    bool fill;
    double width, height;
    page::canvas::Size backing;
    double shownWidth;
    bool pixelated;
  };
  double r = std::min(600 * 2 / 512.0, 400 * 2 / 342.0);
  for (const Case& c : std::vector<Case>{{1, false, 1024, 684, {1024, 684}, 1024, true},
                                         {2, false, 600, 400, {1024, 684}, 512, true},
                                         {2, true, 600, 400, {1536, 1026}, 512 * r / 2, false}}) {
    page::sim::setDevicePixelRatio(c.ratio);
    view.configure({false, c.fill});
    view.fit(c.width, c.height);
    EXPECT_EQ(page::canvas::backingSize(canvas), c.backing) << c.ratio << c.fill;
    EXPECT_DOUBLE_EQ(page::sim::shownCanvasSize(canvas).width, c.shownWidth) << c.ratio << c.fill;
    EXPECT_EQ(page::sim::shownCanvasSize(canvas).pixelated, c.pixelated) << c.ratio << c.fill;
  }
  view.fit(0, 400);
  EXPECT_EQ(page::canvas::backingSize(canvas), (page::canvas::Size{1536, 1026})) << "no room changes nothing";
}

TEST_F(DungeonViewTest, TheDoorAheadStandsInTheFrontFaceAndBesideOnTheSideWall) {
  // Facing east from the corridor: the door at (6, 2) faces the viewer, one
  // cell ahead, drawn as its picture on the column of depth 1. (The first
  // frame of a floor faces north.)
  view.render(*game);
  view.turn(1);
  view.render(*game);
  auto doors = page::canvas::imageSize(view.doorArt()[0]);
  ASSERT_EQ(doors.width, 86);
  EXPECT_TRUE(drew("drawImage image:" + std::to_string(view.doorArt()[0]) + " " +
                   std::to_string(170 - 43) + " " + std::to_string(274 - 161)));
  // Standing in the east room's doorway row, facing north, the door is
  // beside the party: a strip of one-pixel columns on the left wall.
  p().position = {7, 2};
  view.setEnabled(false);
  view.setEnabled(true);
  view.render(*game);
  auto strips = callsOf("drawImagePart");
  ASSERT_FALSE(strips.empty());
  for (const auto& s : strips) EXPECT_NE(s.find(" 1 "), std::string::npos) << s;
}

TEST_F(DungeonViewTest, BattleBoxAndStatusLines) {
  auto foe = actors::defaultHuman();
  foe->named = true;
  foe->setFirstName("Abcdefghijklmnopqrstuvw");  // 23 characters
  foe->hp = 5;
  foe->maxHP = 10;
  game->encounter = std::make_shared<combat::Encounter>();
  game->encounter->foes = {foe};
  game->encounter->active = true;
  p().gold_ = 42;
  view.render(*game);
  EXPECT_TRUE(drew("fillText \"" + line("view.dungeon.encounter") + "\" 16 22 undefined"));
  EXPECT_TRUE(drew("fillText \"Abcdefghijklmnopqrstu\u2026\" 16 36 undefined"));
  EXPECT_TRUE(drew("fillRect 225 29 45 8")) << "half the bar's 90 px";
  EXPECT_TRUE(drew("fillText \"5/10\" 316 47 undefined"));
  EXPECT_TRUE(drew("fillText \"" + line("view.dungeon.floor", {{"floor", 1}}) + "\" 348 226 undefined"));
  EXPECT_TRUE(drew("fillText \"" + line("view.dungeon.facing", {{"facing", "north"}}) + "\" 348 242 undefined"));
  EXPECT_TRUE(drew("fillText \"" + line("view.dungeon.gold", {{"gold", 42}}) + "\" 348 256 undefined"));
}

TEST_F(DungeonViewTest, UpStairsAreRubbleInTheOubliette) {
  auto upStairs = [] {
    int n = 0;
    for (const auto& c : callsOf("fillText")) n += c.rfind("fillText \"\u25B2\"", 0) == 0;
    return n;
  };
  view.render(*game);
  EXPECT_EQ(upStairs(), 1) << "on the automap";
  p().mode = GameMode::Oubliette;
  view.render(*game);
  EXPECT_EQ(upStairs(), 0);
  EXPECT_FALSE(callsOf("fillText").empty());
}

TEST_F(DungeonViewTest, NoRunShowsTheTitleCardWhileThePictureIsMissing) {
  game->gameActive = false;
  view.render(*game);
  EXPECT_TRUE(drew("fillText \"" + line("view.dungeon.mainMenu") + "\" 256 190 undefined"));
}

}  // namespace
