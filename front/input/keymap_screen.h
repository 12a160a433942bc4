#pragma once
// The keymap editor: change, add and reset the keys of each command, cycle
// the presets, copy and paste a layout through the clipboard, save or
// cancel. Changes act on the live keymap at once; only saving writes them
// into the preferences, and cancelling puts back what was in use at opening.
#include <functional>
#include <optional>
#include <string>

#include "core/task.h"
#include "input/keymap.h"
#include "saves/preferences.h"

namespace input {

struct KeymapClipboard {
  std::function<core::Task<bool>(std::string text)> write;
  std::function<core::Task<std::optional<std::string>>()> read;
};
// The host's clipboard, then the page's.
KeymapClipboard hostClipboard();

// True when saved.
core::Task<bool> openKeymapScreen(Keymap& keymap, saves::Preferences& preferences,
                                  KeymapClipboard clipboard = hostClipboard());

}  // namespace input
