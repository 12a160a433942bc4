#pragma once
// The pad's controls as key names: "Pad:" followed by the control's name,
// in the standard layout's order.
#include <array>
#include <optional>
#include <string_view>

namespace input {

// 17 buttons in the standard layout's button order, the 4 left-stick
// directions, and the 8 right-stick directions clockwise from up.
extern const std::array<std::string_view, 29> PAD_TOKENS;

inline constexpr int kPadButtonCount = 17;
// The token of standard button index (0..16), nothing past them.
std::optional<std::string_view> padButtonToken(int index);
// The right-stick token of a direction sector, 0 (up) to 7 (up-left).
std::string_view rightStickToken(int sector);

// What a modal dialog receives for a pad press: a key, perhaps with Shift.
struct DialogPadKey {
  std::string_view token;
  std::string_view key;
  bool shift = false;
};
extern const std::array<DialogPadKey, 14> DIALOG_PAD_KEYS;
const DialogPadKey* dialogPadKey(std::string_view token);

}  // namespace input
