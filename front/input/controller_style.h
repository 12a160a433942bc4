#pragma once
// The layout a pad's buttons are named after, chosen from the pad's id, and
// the page-wide record of the style in use and whether any pad is there.
#include <array>
#include <string>
#include <string_view>

namespace input {

enum class ControllerStyle { Xbox, PlayStation, Nintendo };

// "xbox", "playstation" or "nintendo".
std::string_view styleId(ControllerStyle style);
// By the vendor and product words of a pad's id, in any case; "xbox" for
// every pad that names neither of the other makers.
ControllerStyle controllerStyleOf(std::string_view padId);

struct StyleName {
  ControllerStyle style;
  std::string_view textKey;  // the style's display name in the string table
};
extern const std::array<StyleName, 3> CONTROLLER_STYLE_NAMES;
// The display name of a style, from the string table.
std::string controllerStyleName(ControllerStyle style);

// The style of the pad connected last ("xbox" until one connects); it stays
// when that pad goes.
ControllerStyle currentControllerStyle();
void setCurrentControllerStyle(ControllerStyle style);
// Whether any pad is connected, as the poller last saw.
bool padConnected();
void setPadConnected(bool connected);

// Back to the start: "xbox", no pad.
void resetControllerState();

}  // namespace input
