#pragma once
// Copying and pasting text for the game (key-card codes, score lines, the
// keymap layout, the bug report): through the host's clipboard when the
// boot has installed it, else through the page's own. A way that fails
// falls through to the next.
#include <functional>
#include <optional>
#include <string>

#include "core/task.h"

namespace saves {

// The host's clipboard: each task fails when the host's command does.
struct ClipboardAdapter {
  std::function<core::Task<void>(std::string text)> write;
  std::function<core::Task<std::optional<std::string>>()> read;
};

// Installs the adapter (an empty one removes it).
void setClipboardAdapter(ClipboardAdapter adapter);

// True when the host's clipboard, the page's clipboard interface or the
// page's copy command over a hidden text area took the text, tried in
// that order.
core::Task<bool> copyText(std::string text);
// The clipboard's text through the host's clipboard, else the page's
// clipboard interface; nothing when there is none, it fails or it holds
// no text.
core::Task<std::optional<std::string>> pasteText();

}  // namespace saves
