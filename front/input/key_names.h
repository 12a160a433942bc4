#pragma once
// One vocabulary of key names for keyboard keys and pad controls. Keyboard
// keys are named after their physical position ("Up", "OemPeriod",
// "NumPad8", "D5", "F5", "A"), so a binding means the same key on every
// keyboard layout; pad controls are tokens that begin with "Pad:".
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "page/keys.h"

namespace input {

// The name of a key event: by its physical code when it carries one (an
// unknown code gives no name), else by its key value; nothing when neither
// names a key the game knows.
std::optional<std::string> keyNameOf(std::string_view code, std::string_view key);
inline std::optional<std::string> keyNameOf(const page::KeyEvent& event) { return keyNameOf(event.code, event.key); }

// The names the code table gives, each once, in table order (96: "Enter"
// comes from two codes).
const std::vector<std::string>& keyboardKeyNames();

// Whether name begins with "Pad:".
bool isPadToken(std::string_view name);

// The modifier keys by side.
inline constexpr std::string_view kLeftShift = "LeftShift";
inline constexpr std::string_view kRightShift = "RightShift";
inline constexpr std::string_view kLeftControl = "LeftControl";
inline constexpr std::string_view kRightControl = "RightControl";
inline constexpr std::string_view kLeftAlt = "LeftAlt";
inline constexpr std::string_view kRightAlt = "RightAlt";

}  // namespace input
