#pragma once
// What the boot works of the optional dungeon picture: whether it is shown
// and in first person, the size it is fitted to, its turning keys in each
// step and its repaint on each frame. The picture itself, drawn on the
// canvas "view", implements it.
namespace game {
class Game;
}

namespace ui {

struct DungeonViewOptions {
  bool portrait = false;  // taller than wide, on a phone or tablet
  bool fill = false;      // fills its panel
};

class DungeonPicture {
 public:
  virtual ~DungeonPicture() = default;
  virtual void setEnabled(bool on) = 0;
  virtual void setFirstPerson(bool on) = 0;
  // Fits the picture into at most this many CSS pixels.
  virtual void fit(double width, double height) = 0;
  // The picture's turning input of one step, before the game's own.
  virtual void handleInput(game::Game& game) = 0;
  // Repaints the picture of the game; once per animation frame.
  virtual void paint(game::Game& game) = 0;
};

}  // namespace ui
