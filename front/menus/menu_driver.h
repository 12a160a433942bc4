#pragma once
// The active menu and its speech. The game owns one driver; its active
// menu is the one the keys act on, and once per step, after the step's
// actions, the driver speaks what changed in it.
#include <cstdint>
#include <memory>

#include "core/task.h"
#include "menus/menu.h"

namespace menus {

class MenuDriver {
 public:
  MenuDriver();

  // Counts speech requests, so that a preview whose menu has been spoken
  // again since stops.
  uint64_t previewGeneration = 0;
  // Set by the page interface while it shows the active menu as focusable
  // buttons, which the player's screen reader then reads itself.
  bool usesDomFocus = false;
  // Never null; an empty, inactive menu at start.
  std::shared_ptr<Menu> active;

  // Moves the selection of the active menu to index, with the cue; nothing
  // when the menu is closed, the index lies outside it or is selected now.
  void select(int32_t index);
  // Speaks the menu's selected row, then plays its preview cue as often as
  // the row asks, stopping once the menu, its row or the request is stale.
  core::Task<void> speakSelection(std::shared_ptr<Menu> menu);
  // Called once at the end of every input pass: speaks the active menu
  // when it changed, unless its speech is held.
  void speakIfChanged();
  // Speaks the selected row again, with its preview.
  void repeatSelection();
};

}  // namespace menus
