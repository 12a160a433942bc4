// The picture's state, its turning of the movement keys, its fitting to the
// page and its frames: which screen a frame shows and when it is painted.
#include "ui/dungeon_view.h"

#include <algorithm>
#include <cmath>

#include "actors/player.h"
#include "combat/encounter.h"
#include "core/embedded.h"
#include "dungeon/floors.h"
#include "game/game.h"
#include "saves/host_flags.h"
#include "text/text.h"
#include "ui/door_seams.h"

namespace ui {

// Both layouts leave the top left 340 by 342 pixels to the corridor. Landscape puts the map to its
// right, from x 348 to 504, and portrait puts it below, from y 350.
const ViewLayout kLandscape{512, 342, 348, 8, 156, 200, 348, 226, 504, 96};
const ViewLayout kPortrait{340, 518, 8, 350, 160, 160, 176, 364, 332, 24};

// Halves go up for negative values too: -2.5 gives -2, where std::round gives -3.
double roundHalfUp(double x) { return std::floor(x + 0.5); }

namespace {

// Black pixels (true) on white, repeated.
std::vector<uint8_t> tile(int size, std::initializer_list<int> blackAt, bool invert) {
  // Pixels count row by row, four bytes each. In a tile of size 4, indices 5 and 15 are (1, 1) and
  // (3, 3), so 2 of 16 pixels are black, or 14 when inverted.
  std::vector<uint8_t> rgba(static_cast<size_t>(size) * size * 4);
  for (int i = 0; i < size * size; ++i) {
    bool black = std::find(blackAt.begin(), blackAt.end(), i) != blackAt.end();
    if (invert) black = !black;
    uint8_t v = black ? 0 : 255;
    rgba[i * 4] = rgba[i * 4 + 1] = rgba[i * 4 + 2] = v;
    rgba[i * 4 + 3] = 255;
  }
  return rgba;
}

// Names, vectors and the directions in directionOf share one clockwise order from north, and turn
// relies on it. South is positive y.
const char* const kFacingNames[] = {"north", "east", "south", "west"};
const dungeon::Point kFacings[] = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}};

// A vector that is none of the four counts as north.
int facingIndex(dungeon::Point f) {
  for (int i = 0; i < 4; ++i)
    if (kFacings[i].x == f.x && kFacings[i].y == f.y) return i;
  return 0;
}

Direction directionOf(dungeon::Point f) {
  static const Direction kDirections[] = {Direction::North, Direction::East, Direction::South, Direction::West};
  return kDirections[facingIndex(f)];
}

const char* moveActionOf(Direction d) {
  switch (d) {
    case Direction::North: return "move.north";
    case Direction::South: return "move.south";
    case Direction::East: return "move.east";
    case Direction::West: return "move.west";
  }
  return "move.north";
}

}  // namespace

DungeonView::DungeonView(DungeonViewOptions options) : layout_(&kLandscape) { configure(options); }

void DungeonView::setEnabled(bool on) {
  // Switching on starts afresh; switching off leaves the facing as it was.
  if (on && !enabled_) {
    // Together with lastFloor_ at -1 this makes the next dungeon frame start facing north, and
    // clearing painted_ forces that frame onto the canvas.
    facing_ = {0, -1};
    lastX_ = lastY_ = lastFloor_ = -1;
    painted_ = false;
  }
  enabled_ = on;
}

std::string DungeonView::facingName() const { return kFacingNames[facingIndex(facing_)]; }

void DungeonView::turn(int step) {
  // The remainder of a negative number is negative in C++, hence the added 4: from north, step -1
  // gives -1, then 3, which is west.
  int i = ((facingIndex(facing_) + step) % 4 + 4) % 4;
  facing_ = kFacings[i];
}

Direction DungeonView::facingDirection(bool backwards) const {
  return directionOf(backwards ? dungeon::Point{-facing_.x, -facing_.y} : facing_);
}

// Outside plain exploring it returns before touching any key, so the game receives them unchanged.
void DungeonView::handleInput(game::Game& g) {
  if (!enabled_ || !g.gameActive || g.playingIntro || g.inTown()) return;
  if ((g.encounter && g.encounter->active) || g.menuOpen() || !g.inputOk()) return;
  input::Actions& actions = *g.actions;
  // Here the keys are only watched, not consumed: the facing follows the move. With several at
  // once the last in the table wins.
  if (!firstPerson_) {
    static const std::pair<const char*, dungeon::Point> kMoves[] = {
        {"move.north", {0, -1}}, {"move.south", {0, 1}}, {"move.east", {1, 0}}, {"move.west", {-1, 0}}};
    for (const auto& [action, step] : kMoves)
      if (actions.repeat(action)) facing_ = step;
    return;
  }
  // All four keys are read before any is consumed, and consumed before a move is pushed, since the
  // pushed moves bear the same names as the keys.
  bool forward = actions.repeat("move.north"), back = actions.repeat("move.south");
  bool right = actions.repeat("move.east"), left = actions.repeat("move.west");
  for (const char* action : {"move.north", "move.south", "move.east", "move.west"})
    if (actions.repeat(action)) actions.consume(action);
  // Turns come before moves, so left and forward together while facing north push move.west. Left
  // and right together cancel out.
  if (left) turn(-1);
  if (right) turn(1);
  if (forward) actions.pushCurrent(moveActionOf(facingDirection(false)));
  if (back) actions.pushCurrent(moveActionOf(facingDirection(true)));
}

void DungeonView::attach(page::Element canvas) {
  canvas_ = canvas;
  patterns_.light = page::canvas::createPattern(4, 4, tile(4, {5, 15}, false));
  patterns_.mid = page::canvas::createPattern(2, 2, tile(2, {0, 3}, false));
  patterns_.dark = page::canvas::createPattern(4, 4, tile(4, {5, 15}, true));
  // The pictures are requested once, even if another canvas is attached later.
  if (!artRequested_) {
    artRequested_ = true;
    std::weak_ptr<DungeonView*> alive = self_;
    page::canvas::loadImage("assets/title.png", [alive](page::canvas::Image image) {
      if (auto view = alive.lock()) (*view)->titleArt_ = image;
    });
    for (int d = 1; d <= 4; ++d) {
      auto png = embeddedFile("images/door-" + std::to_string(d) + ".png");
      // A door picture that is not embedded leaves its slot at 0, and doorFrame draws an outline
      // for that depth instead.
      if (!png) continue;
      page::canvas::imageFromPng(*png, [alive, d](page::canvas::Image image) {
        if (auto view = alive.lock()) {
          (*view)->doorArt_[d - 1] = image;
          (*view)->painted_ = false;
        }
      });
    }
  }
  fit(layout_->width, layout_->height);
}

// Changes the layout but not the canvas size, which follows at the next fit.
void DungeonView::configure(DungeonViewOptions options) {
  layout_ = options.portrait ? &kPortrait : &kLandscape;
  fill_ = options.fill;
  painted_ = false;
}

// Works in device pixels. For the 512 by 342 layout in a box of 1100 by 800 at ratio 1, r is about
// 2.15. Without fill the canvas is backed and shown at 2, as 1024 by 684. With fill it is backed
// at 3 and shown at 2.15, 1100 wide.
void DungeonView::fit(double width, double height) {
  if (!canvas_) return;
  double ratio = page::canvas::devicePixelRatio();
  // Written as a negation so that NaN is caught along with zero and negative values; the test of r
  // below does the same, and an empty box leaves the canvas as it is.
  if (!(ratio > 0)) ratio = 1;
  double r = std::min(width * ratio / layout_->width, height * ratio / layout_->height);
  if (!(r > 0)) return;
  double backing = std::max(1.0, fill_ ? std::ceil(r) : std::floor(r));
  double shown = fill_ ? r : backing;
  page::canvas::Size size{static_cast<int>(layout_->width * backing), static_cast<int>(layout_->height * backing)};
  if (backing != scale_ || page::canvas::backingSize(*canvas_) != size) {
    scale_ = backing;
    page::canvas::setBackingSize(*canvas_, size);
    // The recorded list does not contain the scale, so an identical frame must still be replayed
    // at the new one.
    painted_ = false;
  }
  page::canvas::setShownSize(*canvas_, layout_->width * shown / ratio, layout_->height * shown / ratio,
                             shown == backing);
}

// Records every frame but replays it only if the list differs from the previous one or painted_
// was cleared. Whatever alters the canvas without altering the list has to clear painted_.
void DungeonView::render(game::Game& g) {
  if (!enabled_ || !canvas_) return;
  drawFrame(g);
  if (painted_ && pen_.unchanged()) return;
  pen_.replay(*canvas_, scale_);
  painted_ = true;
}

// A pattern handle of 0 falls back to the plain colour.
void DungeonView::setPattern(page::canvas::Pattern p, const char* colour) {
  if (p) {
    pen_.setFillStyle(p);
  } else {
    pen_.setFillStyle(colour);
  }
}

void DungeonView::drawFrame(game::Game& g) {
  pen_.begin();
  // Each frame sets its base styles itself, so its list does not depend on how the last one ended.
  pen_.setFillStyle("#fff");
  pen_.fillRect(0, 0, layout_->width, layout_->height);
  pen_.setStrokeStyle("#000");
  pen_.setFillStyle("#000");
  pen_.setLineWidth(1);
  if (!g.gameActive || !g.player) {
    const char* caption = g.playingIntro ? (saves::isTouchPlay() ? "view.dungeon.introPlayingTouch"
                                                                 : "view.dungeon.introPlaying")
                                         : "view.dungeon.mainMenu";
    titleScreen(text::text(caption));
    return;
  }
  if (g.inTown()) {
    titleCard(text::text("view.dungeon.town"), text::text("view.dungeon.townSubtitle"));
    statusPanel(g, true);
    return;
  }
  actors::Player& p = *g.player;
  auto floor = dungeon::dungeonFloor(p.floor());
  if (!floor) {
    titleScreen(text::text("view.dungeon.noFloor"));
    return;
  }
  // Entering another floor turns the view north. Title and town frames return earlier and leave
  // lastFloor_ alone, so coming back to the same floor keeps the facing.
  if (p.floor() != lastFloor_) facing_ = {0, -1};
  lastX_ = p.position.x;
  lastY_ = p.position.y;
  lastFloor_ = p.floor();
  // Set before firstPersonView, which reads it to leave out the stairs up.
  stairsUpAreRubble_ = g.inOubliette();
  firstPersonView(*floor, p.position);
  if (g.encounter && g.encounter->active) battleBox(g);
  automap(*floor, p.position);
  statusPanel(g, false);
}

// Uses the current facing and the stairs flag left by the last drawFrame, and changes neither.
void DungeonView::drawFloorView(const dungeon::Dungeon& floor, dungeon::Point at) {
  pen_.begin();
  pen_.setFillStyle("#fff");
  pen_.fillRect(0, 0, layout_->width, layout_->height);
  pen_.setStrokeStyle("#000");
  pen_.setFillStyle("#000");
  pen_.setLineWidth(1);
  firstPersonView(floor, at);
  automap(floor, at);
}

// Reads an image's pixels once and keeps the result by handle. The returned reference stays valid
// as more images are added, as std::map does not move its elements.
const std::vector<bool>& DungeonView::seamsOf(page::canvas::Image image) {
  auto it = seams_.find(image);
  if (it != seams_.end()) return it->second;
  page::canvas::Size size = page::canvas::imageSize(image);
  return seams_[image] = doorSeams(size.width, size.height, page::canvas::imagePixels(image));
}

}  // namespace ui
