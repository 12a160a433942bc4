#pragma once
// The live view of the game that the combat and dungeon code receive in
// place of the game itself: every read goes to the game at the moment of
// reading, nothing is copied, so the view always shows the current menu
// and settings. The subsystems that read more of the game add their reads
// here as they land.
#include <cstdint>
#include <memory>

#include "core/task.h"

namespace menus {
class Menu;
}

namespace combat {
class Encounter;
}
namespace dungeon {
class Dungeon;
class PathFinder;
}

namespace game {

class Game;

class GameContext {
 public:
  explicit GameContext(Game& game) : game_(&game) {}

  // The game's current battle; assigning nothing leaves it as it is.
  std::shared_ptr<combat::Encounter> encounter() const;
  void setEncounter(std::shared_ptr<combat::Encounter> encounter) const;
  std::shared_ptr<menus::Menu> activeMenu() const;
  // That floor of the run's current floor list, or nothing.
  std::shared_ptr<dungeon::Dungeon> dungeon(int32_t floorIndex) const;
  // The game's path finder over the current floor.
  dungeon::PathFinder& pathFinder() const;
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
