/*
 * Holds the pad's token table and the table of keys that dialogs receive, with lookups into both.
 * The token order is the index scheme: buttons first, then left-stick and right-stick directions,
 * and the lookups compute positions from it, so reordering entries changes what they return.
 */
#include "input/pad_tokens.h"

namespace input {

const std::array<std::string_view, 29> PAD_TOKENS = {
    "Pad:South",         "Pad:East",           "Pad:West",           "Pad:North",
    "Pad:LB",            "Pad:RB",             "Pad:LT",             "Pad:RT",
    "Pad:Select",        "Pad:Start",          "Pad:LeftStick",      "Pad:RightStick",
    "Pad:DpadUp",        "Pad:DpadDown",       "Pad:DpadLeft",       "Pad:DpadRight",
    "Pad:Home",
    "Pad:LeftStickUp",   "Pad:LeftStickDown",  "Pad:LeftStickLeft",  "Pad:LeftStickRight",
    "Pad:RightStickUp",  "Pad:RightStickUpRight", "Pad:RightStickRight", "Pad:RightStickDownRight",
    "Pad:RightStickDown", "Pad:RightStickDownLeft", "Pad:RightStickLeft", "Pad:RightStickUpLeft",
};

std::optional<std::string_view> padButtonToken(int index) {
  if (index < 0 || index >= kPadButtonCount) return std::nullopt;
  return PAD_TOKENS[static_cast<size_t>(index)];
}

// Any sector wraps into 0 to 7, negatives included: -1 becomes 7, and 17 + 4 + 7 = 28 is
// "Pad:RightStickUpLeft".
std::string_view rightStickToken(int sector) {
  return PAD_TOKENS[static_cast<size_t>(kPadButtonCount + 4 + ((sector % 8) + 8) % 8)];
}

const std::array<DialogPadKey, 14> DIALOG_PAD_KEYS = {{
    {"Pad:DpadUp", "Up"},          {"Pad:LeftStickUp", "Up"},
    {"Pad:DpadDown", "Down"},      {"Pad:LeftStickDown", "Down"},
    {"Pad:DpadLeft", "Left"},      {"Pad:LeftStickLeft", "Left"},
    {"Pad:DpadRight", "Right"},    {"Pad:LeftStickRight", "Right"},
    {"Pad:South", "Enter"},        {"Pad:East", "Escape"},
    {"Pad:West", "X"},             {"Pad:North", "E"},
    {"Pad:LB", "Tab", true},       {"Pad:RB", "Tab"},
}};

// Null when the token has no dialog key, as with "Pad:Start".
const DialogPadKey* dialogPadKey(std::string_view token) {
  for (const auto& k : DIALOG_PAD_KEYS)
    if (k.token == token) return &k;
  return nullptr;
}

}  // namespace input
