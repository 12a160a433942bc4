#pragma once
// The page's fixed controls, found by id, as the boot works them: a check
// box's state, listening to a control being clicked or changed, moving the
// focus onto or off it, and taking an element out of the page.
#include <cstdint>
#include <functional>
#include <string_view>

namespace page {

using ControlListenerId = int32_t;
enum class ControlEvent { Click, Change };

// The check box's checked state; false when there is no such element.
bool controlChecked(std::string_view id);
void setControlChecked(std::string_view id, bool on);

// Listens to the element of that id (0, and nothing, when there is none).
ControlListenerId addControlListener(std::string_view id, ControlEvent event, std::function<void()> listener);
// Removing an id that is gone already does nothing.
void removeControlListener(ControlListenerId id);

// Moves the focus onto the element, or takes it off.
void focusControl(std::string_view id);
void blurControl(std::string_view id);

// Takes the element out of the page; nothing when there is none.
void removeFromPage(std::string_view id);
// Takes out the nearest element around it (or itself) with that class.
void removeEnclosing(std::string_view id, std::string_view className);
// Hides or shows that nearest element.
void setEnclosingHidden(std::string_view id, std::string_view className, bool hidden);

}  // namespace page
