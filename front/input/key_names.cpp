/*
 * Turns a keyboard event into one of a fixed set of key names. One table of physical codes, built
 * on first use, feeds both the lookup by code and the list of names; a second, separate table
 * serves events that carry only a key value. keyNameOf tries the code first and reads the key
 * value only when the code is empty.
 */
#include "input/key_names.h"

#include <unordered_map>
#include <utility>

namespace input {
namespace {

// The code table in its order: physical code, key name.
std::vector<std::pair<std::string, std::string>> buildCodeTable() {
  // The finished table has 97 rows: 39 here and 58 from the loops below. Enter and NumpadEnter
  // share a name, which leaves the 96 names of keyboardKeyNames; a new row with a new name changes
  // that list too.
  std::vector<std::pair<std::string, std::string>> t = {
      {"ArrowUp", "Up"},         {"ArrowDown", "Down"},       {"ArrowLeft", "Left"},
      {"ArrowRight", "Right"},   {"Enter", "Enter"},          {"NumpadEnter", "Enter"},
      {"Escape", "Escape"},      {"Space", "Space"},          {"Tab", "Tab"},
      {"Delete", "Delete"},      {"Insert", "Insert"},        {"Home", "Home"},
      {"End", "End"},            {"PageUp", "PageUp"},        {"PageDown", "PageDown"},
      {"CapsLock", "CapsLock"},  {"Backspace", "Back"},       {"ShiftLeft", "LeftShift"},
      {"ShiftRight", "RightShift"}, {"ControlLeft", "LeftControl"}, {"ControlRight", "RightControl"},
      {"AltLeft", "LeftAlt"},    {"AltRight", "RightAlt"},    {"Minus", "OemMinus"},
      {"Equal", "OemPlus"},      {"Comma", "OemComma"},       {"Period", "OemPeriod"},
      {"Slash", "OemQuestion"},  {"Backquote", "OemTilde"},   {"BracketLeft", "OemOpenBrackets"},
      {"BracketRight", "OemCloseBrackets"}, {"Backslash", "OemPipe"}, {"Semicolon", "OemSemicolon"},
      {"Quote", "OemQuotes"},    {"NumpadAdd", "Add"},        {"NumpadSubtract", "Subtract"},
      {"NumpadMultiply", "Multiply"}, {"NumpadDivide", "Divide"}, {"NumpadDecimal", "Decimal"},
  };
  for (char c = 'A'; c <= 'Z'; ++c) t.emplace_back(std::string("Key") + c, std::string(1, c));
  for (char c = '0'; c <= '9'; ++c) t.emplace_back(std::string("Digit") + c, std::string("D") + c);
  // The name has a capital P that the code lacks: "Numpad8" becomes "NumPad8".
  for (char c = '0'; c <= '9'; ++c) t.emplace_back(std::string("Numpad") + c, std::string("NumPad") + c);
  for (int i = 1; i <= 12; ++i) t.emplace_back("F" + std::to_string(i), "F" + std::to_string(i));
  return t;
}

const std::vector<std::pair<std::string, std::string>>& codeTable() {
  static const auto t = buildCodeTable();
  return t;
}

const std::unordered_map<std::string_view, std::string_view>& byCode() {
  // The map holds views into the strings of codeTable, so that table must stay alive and unchanged
  // once this is built.
  static const auto m = [] {
    std::unordered_map<std::string_view, std::string_view> out;
    for (const auto& [code, name] : codeTable()) out.emplace(code, name);
    return out;
  }();
  return m;
}

// Key values that name a key by themselves, not by the character they type.
const std::unordered_map<std::string_view, std::string_view>& byKeyValue() {
  // A key value does not tell the side of a modifier, so Shift, Control and Alt take the left
  // key's name.
  static const std::unordered_map<std::string_view, std::string_view> m = {
      {"ArrowUp", "Up"},     {"ArrowDown", "Down"},     {"ArrowLeft", "Left"},   {"ArrowRight", "Right"},
      {"Enter", "Enter"},    {"Escape", "Escape"},      {"Tab", "Tab"},          {"Delete", "Delete"},
      {"Insert", "Insert"},  {"Home", "Home"},          {"End", "End"},          {"PageUp", "PageUp"},
      {"PageDown", "PageDown"}, {"CapsLock", "CapsLock"}, {" ", "Space"},       {"Backspace", "Back"},
      {"Shift", "LeftShift"}, {"Control", "LeftControl"}, {"Alt", "LeftAlt"},
      {"-", "OemMinus"},     {"=", "OemPlus"},          {",", "OemComma"},       {".", "OemPeriod"},
      {"/", "OemQuestion"},  {"`", "OemTilde"},         {"[", "OemOpenBrackets"}, {"]", "OemCloseBrackets"},
      {"\\", "OemPipe"},     {";", "OemSemicolon"},     {"'", "OemQuotes"},
      {"F1", "F1"},   {"F2", "F2"},   {"F3", "F3"}, {"F4", "F4"}, {"F5", "F5"},   {"F6", "F6"},
      {"F7", "F7"},   {"F8", "F8"},   {"F9", "F9"}, {"F10", "F10"}, {"F11", "F11"}, {"F12", "F12"},
  };
  return m;
}

}  // namespace

std::optional<std::string> keyNameOf(std::string_view code, std::string_view key) {
  if (!code.empty()) {
    auto it = byCode().find(code);
    // There is no fallback to the key value here, because the character typed depends on the
    // layout. Code "KeyQ" with key "a" gives "Q"; an unlisted code gives nothing, whatever the
    // key.
    if (it == byCode().end()) return std::nullopt;
    return std::string(it->second);
  }
  auto it = byKeyValue().find(key);
  if (it != byKeyValue().end()) return std::string(it->second);
  // One byte only, so a character that takes several in UTF-8 gets no name. "a" and "A" both give
  // "A", and "5" gives "D5".
  if (key.size() == 1) {
    char c = key[0];
    if (c >= 'a' && c <= 'z') return std::string(1, static_cast<char>(c - 'a' + 'A'));
    if (c >= 'A' && c <= 'Z') return std::string(1, c);
    if (c >= '0' && c <= '9') return std::string("D") + c;
  }
  return std::nullopt;
}

const std::vector<std::string>& keyboardKeyNames() {
  static const auto names = [] {
    std::vector<std::string> out;
    for (const auto& [code, name] : codeTable()) {
      bool seen = false;
      // Searching out itself keeps the table order; the second "Enter" is dropped here.
      for (const auto& n : out) seen = seen || n == name;
      if (!seen) out.push_back(name);
    }
    return out;
  }();
  return names;
}

// substr stops at the end of a short name, so a name under four characters compares unequal
// instead of throwing.
bool isPadToken(std::string_view name) { return name.substr(0, 4) == "Pad:"; }

}  // namespace input
