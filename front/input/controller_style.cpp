/*
 * Picks a pad's button style from its id and keeps one shared record of the style in use and of
 * whether a pad is connected. The setters write one field each, so clearing the connection leaves
 * the style alone. resetControllerState replaces both at once, and the reset hook at the end calls
 * it.
 */
#include "input/controller_style.h"

#include "text/text.h"

#include "core/global_reset.h"

namespace input {
namespace {

struct State {
  ControllerStyle style = ControllerStyle::Xbox;
  bool connected = false;
};

State& state() {
  // Created on first use, so a call during another file's start-up finds it ready.
  static State s;
  return s;
}

std::string lower(std::string_view s) {
  std::string out(s);
  for (char& c : out)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return out;
}

bool containsAny(const std::string& id, std::initializer_list<std::string_view> words) {
  for (std::string_view w : words)
    if (id.find(w) != std::string::npos) return true;
  return false;
}

}  // namespace

std::string_view styleId(ControllerStyle style) {
  switch (style) {
    case ControllerStyle::PlayStation: return "playstation";
    case ControllerStyle::Nintendo: return "nintendo";
    case ControllerStyle::Xbox: break;
  }
  return "xbox";
}

ControllerStyle controllerStyleOf(std::string_view padId) {
  // Lower-cased once because the words below are in lower case; an id with "054C" thus matches
  // "054c".
  std::string id = lower(padId);
  // "054c" and "057e" are the two makers' USB vendor numbers.
  if (containsAny(id, {"054c", "playstation", "dualshock", "dualsense", "sony"})) return ControllerStyle::PlayStation;
  // Tested second, so an id with words of both lists takes the style above.
  if (containsAny(id, {"057e", "nintendo", "switch", "joy-con", "pro controller"})) return ControllerStyle::Nintendo;
  return ControllerStyle::Xbox;
}

const std::array<StyleName, 3> CONTROLLER_STYLE_NAMES = {{
    {ControllerStyle::Xbox, "controller.styles.xbox"},
    {ControllerStyle::PlayStation, "controller.styles.playstation"},
    {ControllerStyle::Nintendo, "controller.styles.nintendo"},
}};

std::string controllerStyleName(ControllerStyle style) {
  for (const auto& n : CONTROLLER_STYLE_NAMES)
    if (n.style == style) return text::text(n.textKey);
  // Reached only for a style without a row in the table.
  return std::string(styleId(style));
}

ControllerStyle currentControllerStyle() { return state().style; }
void setCurrentControllerStyle(ControllerStyle style) { state().style = style; }
bool padConnected() { return state().connected; }
void setPadConnected(bool connected) { state().connected = connected; }
void resetControllerState() { state() = State{}; }

namespace {
// Put back as the module found it between tests.
const core::ResetHook kReset([] { resetControllerState(); });
}  // namespace

}  // namespace input
