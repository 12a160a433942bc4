#pragma once
// The dialogs the game awaits, as a set a test can replace: the settings
// screens opened from the menus. The default set opens the game's own.
#include <functional>

#include "core/task.h"

namespace game {

class Game;

struct GameDialogs {
  // The preferences screen over the game's record, with the keymap editor,
  // the preferences' application and the key list reachable from it.
  std::function<core::Task<void>(Game&)> doPreferences;
  // The keymap editor over the game's keymap and preferences.
  std::function<core::Task<void>(Game&)> doChangeKeys;
  // The read-only key list, on the battle keys while a battle is on.
  std::function<core::Task<void>(Game&)> doKeyList;
};

// The set used unless the game is given another.
extern const GameDialogs DEFAULT_DIALOGS;

}  // namespace game
