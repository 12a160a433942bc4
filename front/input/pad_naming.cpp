/*
 * Finds the player's name for a pad token by sorting it into one of three kinds: a button named
 * after the controller style, a stick, or a d-pad direction. A token that fits none of them comes
 * back unchanged, prefix included.
 */
#include "input/pad_naming.h"

#include <array>

#include "text/text.h"

namespace input {
namespace {

constexpr std::array<std::string_view, 11> kStyledButtons = {"South", "East", "West", "North", "LB", "RB",
                                                             "LT",    "RT",   "Select", "Start", "Home"};
constexpr std::array<std::string_view, 8> kDirections = {"Up",     "Down",    "Left",     "Right",
                                                         "UpLeft", "UpRight", "DownLeft", "DownRight"};

bool isDirection(std::string_view s) {
  for (std::string_view d : kDirections)
    if (d == s) return true;
  return false;
}

// substr clamps its length, so a text shorter than the prefix compares unequal instead of
// throwing.
bool startsWith(std::string_view s, std::string_view prefix) { return s.substr(0, prefix.size()) == prefix; }

}  // namespace

std::string padControlName(std::string_view token, ControllerStyle style, NameForm form) {
  if (!startsWith(token, "Pad:")) return std::string(token);
  std::string_view control = token.substr(4);
  const std::string family = form == NameForm::Legend ? "controller.legend" : "controller.spoken";
  for (std::string_view b : kStyledButtons)
    if (b == control) return text::textOr(family + "." + std::string(styleId(style)), control);
  for (std::string_view stick : {std::string_view("LeftStick"), std::string_view("RightStick")}) {
    if (!startsWith(control, stick)) continue;
    std::string_view rest = control.substr(stick.size());
    // Something like "LeftStickFoo" is no stick control and drops through to the plain token; an
    // empty rest means the click of the stick itself.
    if (!rest.empty() && !isDirection(rest)) break;
    std::string stickName = text::text(family + (stick == "LeftStick" ? ".leftStick" : ".rightStick"));
    if (rest.empty()) return text::text(family + ".stickClick", {{"stick", stickName}});
    return text::text(family + ".stickDirection",
                      {{"stick", stickName}, {"direction", text::textOr(family + ".arrows", rest)}});
  }
  // The prefix test runs first, so substr(4) starts within the text.
  if (startsWith(control, "Dpad") && isDirection(control.substr(4)))
    return text::text(family + ".dpad", {{"direction", text::textOr(family + ".arrows", control.substr(4))}});
  return std::string(token);
}

}  // namespace input
