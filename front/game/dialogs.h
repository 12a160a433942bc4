#pragma once
// The dialogs the game and its flows await, as a set a test can replace:
// the questions (a text or a number, a one-key choice, yes or no) and the
// settings screens opened from the menus. The default set opens the
// game's own.
#include <functional>
#include <optional>
#include <string>

#include "core/task.h"
#include "menus/dialog_types.h"
#include "core/enums.h"

namespace game {

class Game;

struct GameDialogs {
  std::function<core::Task<menus::TextEntryResult>(menus::TextEntryOptions options)> textEntry;
  std::function<core::Task<OneCharAnswer>(OneCharKind kind, std::optional<std::string> prompt)> oneChar;
  // Yes, no, or nothing when cancelled.
  std::function<core::Task<std::optional<bool>>(std::string prompt)> yesNo;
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
