#pragma once
// Working the simulated page's controls as a player would, and seeing what
// the game did to them.
#include <optional>
#include <string>
#include <string_view>

namespace page::sim {

// A click on the control: its click listeners run.
void clickControl(std::string_view id);
// The player ticks or clears the check box: its state, then its change
// listeners.
void changeControl(std::string_view id, bool checked);
// The id of the control that has the focus, or nothing.
std::optional<std::string> focusedControl();
// Whether the game took the element out of the page, or the nearest one
// around it of that class (recorded as "id<.class").
bool removedFromPage(std::string_view what);
// Whether the nearest element around it of that class is hidden ("id<.class").
bool enclosingHidden(std::string_view what);
// Click and change listeners on the page now.
int controlListenerCount();

}  // namespace page::sim
