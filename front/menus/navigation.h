#pragma once
// The rules by which the game's navigation keys act on the active menu.
// Which actions reach them, and in which order within a step, is the
// game's; these are what each does.
#include <string_view>

#include "core/enums.h"
#include "menus/menu.h"
#include "menus/menu_context.h"

namespace menus {

// The speech-mode actions, pressed with "menu.repeatSelection", keep it
// from repeating.
inline constexpr std::string_view kActionModeSynth = "speech.modeSynth";
inline constexpr std::string_view kActionModeScreenReader = "speech.modeScreenReader";

// An open menu whose rows are targets of an attack, a throw, a spell, a
// technique or an item, with an actor selected.
bool isTargetMenu(const Menu& menu);

// A direction key: aims on a target menu, the hard-mode choice on the
// new-game menu, else moves the selection; with no menu open, walks.
void moveKey(MenuContext& game, Direction direction);
// Escape: leaves a shop in town, goes back, cancels, or opens the options.
void escapeKey(MenuContext& game);
// The category keys, forwards or backwards.
void tabKey(MenuContext& game, bool previous);
// Back to the menu this one was opened from, as it was left.
void returnToPreviousMenu(MenuContext& game);
// The select key: chooses the active menu's row, unless the game's input
// is off or a modal is open.
void selectKey(MenuContext& game);
// Repeats the selected row's name (no preview), unless a speech-mode key
// is pressed in the same step.
void repeatKey(MenuContext& game);

}  // namespace menus
