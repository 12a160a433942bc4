#pragma once
// The live view of the game that the combat and dungeon code receive in
// place of the game itself: every read goes to the game at the moment of
// reading, nothing is copied, so the view always shows the current menu
// and settings. The subsystems that read more of the game add their reads
// here as they land.
#include <memory>

#include "core/task.h"

namespace menus {
class Menu;
}

namespace game {

class Game;

class GameContext {
 public:
  explicit GameContext(Game& game) : game_(&game) {}

  std::shared_ptr<menus::Menu> activeMenu() const;
  void setActiveMenu(std::shared_ptr<menus::Menu> menu) const;
  // Battles between autosaves, as the preferences say now.
  double autoSaveRate() const;
  core::Task<void> doAutoSave() const;
  // Starts the end of the run, not awaited.
  void endGame() const;
  void doTownMenu() const;
  void speakCancel() const;

 private:
  Game* game_;
};

}  // namespace game
