#pragma once
// The optional one-bit picture of the game on the canvas "view": the
// corridor ahead in first person, the battle's foes, an automap and a
// status panel, or a title card when no run is shown. Frames are recorded
// and the canvas repainted only when a frame differs from the last one.
// With first-person movement on it also turns the movement keys into moves
// relative to the party's facing.
#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "dungeon/point.h"
#include "page/canvas.h"
#include "page/document.h"
#include "ui/canvas_recorder.h"
#include "ui/dungeon_picture.h"

namespace dungeon {
class Dungeon;
}

namespace ui {

struct ViewLayout {
  int width, height;
  int mapX, mapY, mapWidth, mapHeight;
  int statusX, statusY, statusRight;
  int titleInset;
};
extern const ViewLayout kLandscape;
extern const ViewLayout kPortrait;

// The page's rounding, floor(x + 0.5), so both builds record alike.
double roundHalfUp(double x);

class DungeonView : public DungeonPicture {
 public:
  explicit DungeonView(DungeonViewOptions options = {});

  void setEnabled(bool on) override;
  bool enabled() const { return enabled_; }
  void setFirstPerson(bool on) override { firstPerson_ = on; }
  bool firstPerson() const { return firstPerson_; }
  std::string facingName() const;
  dungeon::Point facing() const { return facing_; }
  // Turns the facing by quarter turns, clockwise for positive steps.
  void turn(int step);
  // The direction faced, or the one behind.
  Direction facingDirection(bool backwards = false) const;

  void handleInput(game::Game& game) override;
  void attach(page::Element canvas);
  void configure(DungeonViewOptions options);
  void fit(double width, double height) override;
  void paint(game::Game& game) override { render(game); }
  void render(game::Game& game);
  // Records the game's frame without painting it.
  void drawFrame(game::Game& game);
  // Records a frame of the corridor and automap of a floor seen from at.
  void drawFloorView(const dungeon::Dungeon& floor, dungeon::Point at);

  const CanvasRecorder& pen() const { return pen_; }
  const ViewLayout& layout() const { return *layout_; }
  double scale() const { return scale_; }
  // Door pictures loaded by depth 1 to 4 (0 while loading or failed).
  const std::array<page::canvas::Image, 4>& doorArt() const { return doorArt_; }
  page::canvas::Image titleArt() const { return titleArt_; }

 private:
  struct Patterns {
    page::canvas::Pattern light = 0, mid = 0, dark = 0;
  };
  struct Column {
    double left, right, top, bottom;
  };

  void setPattern(page::canvas::Pattern p, const char* colour);
  void titleScreen(const std::string& caption);
  void titleCard(const std::string& title, const std::string& subtitle);
  void statusPanel(game::Game& game, bool town);
  void battleBox(game::Game& game);
  void automap(const dungeon::Dungeon& floor, dungeon::Point at);
  void firstPersonView(const dungeon::Dungeon& floor, dungeon::Point at);
  void wallFace(const Column& c);
  void doorFrame(const Column& c, int depth);
  void sideDoor(int depth, double offset, bool leftWall);
  void stairsGlyph(const Column& near, const Column& far, bool down);
  void itemGlyph(const Column& near, const Column& far);
  const std::vector<bool>& seamsOf(page::canvas::Image image);

  page::Element* canvasPtr() { return canvas_ ? &*canvas_ : nullptr; }

  std::optional<page::Element> canvas_;
  CanvasRecorder pen_;
  bool painted_ = false;
  dungeon::Point facing_{0, -1};
  int lastX_ = -1, lastY_ = -1, lastFloor_ = -1;
  Patterns patterns_;
  page::canvas::Image titleArt_ = 0;
  std::array<page::canvas::Image, 4> doorArt_{};
  bool artRequested_ = false;
  double scale_ = 1;
  const ViewLayout* layout_;
  bool fill_ = false;
  bool enabled_ = false;
  bool firstPerson_ = true;
  bool stairsUpAreRubble_ = false;
  std::map<page::canvas::Image, std::vector<bool>> seams_;
  // Alive while the view is: loads that finish after it is gone do nothing.
  std::shared_ptr<DungeonView*> self_ = std::make_shared<DungeonView*>(this);
};

}  // namespace ui
