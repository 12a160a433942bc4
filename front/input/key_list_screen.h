#pragma once
// The read-only list of every command with its keys, opened from the game
// (on the battle group during a battle) or from the preferences screen.
#include <optional>
#include <string>

#include "core/task.h"
#include "input/keymap.h"

namespace input {

struct KeyListOptions {
  bool fromGame = false;  // the back row returns to the game, else to the preferences
  std::optional<std::string> startGroup;
};

// Settles when the list closes.
core::Task<void> openKeyList(const Keymap& keymap, KeyListOptions options = {});

}  // namespace input
