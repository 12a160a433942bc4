// Key names: what the game calls each physical key, and what it falls back
// to for an event without a code.
#include "input/key_names.h"

#include <gtest/gtest.h>

#include <set>

#include "input/pad_tokens.h"

namespace {

// Holds the whole mapping from code to name, so adding or renaming a key in the input code has to
// be matched here, together with the two totals.
TEST(KeyNames, EveryCodeOfTheTable) {
  std::vector<std::pair<std::string, std::string>> table = {
      {"ArrowUp", "Up"},         {"ArrowDown", "Down"},       {"ArrowLeft", "Left"},       {"ArrowRight", "Right"},
      {"Enter", "Enter"},        {"NumpadEnter", "Enter"},    {"Escape", "Escape"},        {"Space", "Space"},
      {"Tab", "Tab"},            {"Delete", "Delete"},        {"Insert", "Insert"},        {"Home", "Home"},
      {"End", "End"},            {"PageUp", "PageUp"},        {"PageDown", "PageDown"},    {"CapsLock", "CapsLock"},
      {"Backspace", "Back"},     {"ShiftLeft", "LeftShift"},  {"ShiftRight", "RightShift"},
      {"ControlLeft", "LeftControl"}, {"ControlRight", "RightControl"}, {"AltLeft", "LeftAlt"},
      {"AltRight", "RightAlt"},  {"Minus", "OemMinus"},       {"Equal", "OemPlus"},        {"Comma", "OemComma"},
      {"Period", "OemPeriod"},   {"Slash", "OemQuestion"},    {"Backquote", "OemTilde"},
      {"BracketLeft", "OemOpenBrackets"}, {"BracketRight", "OemCloseBrackets"}, {"Backslash", "OemPipe"},
      {"Semicolon", "OemSemicolon"}, {"Quote", "OemQuotes"},  {"NumpadAdd", "Add"},
      {"NumpadSubtract", "Subtract"}, {"NumpadMultiply", "Multiply"}, {"NumpadDivide", "Divide"},
      {"NumpadDecimal", "Decimal"},
  };
  for (char c = 'A'; c <= 'Z'; ++c) table.emplace_back(std::string("Key") + c, std::string(1, c));
  // The digit row and the number pad get different names, so they can be bound apart: Digit7 is
  // D7, Numpad7 is NumPad7.
  for (char c = '0'; c <= '9'; ++c) table.emplace_back(std::string("Digit") + c, std::string("D") + c);
  for (char c = '0'; c <= '9'; ++c) table.emplace_back(std::string("Numpad") + c, std::string("NumPad") + c);
  for (int i = 1; i <= 12; ++i) table.emplace_back("F" + std::to_string(i), "F" + std::to_string(i));
  // 39 written rows, 26 letters, 10 digits, 10 number pad digits and 12 function keys make 97. It
  // is an ASSERT because the checks below mean little with an incomplete table.
  ASSERT_EQ(table.size(), 97u);
  std::set<std::string> names;
  for (const auto& [code, name] : table) {
    // The key value never matters when there is a code.
    EXPECT_EQ(input::keyNameOf(code, "whatever"), name) << code;
    // A set, because two codes may share a name.
    names.insert(name);
  }
  // Comparing as sets ignores order and would also hide a name listed twice; the size check after
  // it catches that. The size is 96, one less than the table, because Enter and NumpadEnter are
  // both called Enter.
  EXPECT_EQ(std::set<std::string>(input::keyboardKeyNames().begin(), input::keyboardKeyNames().end()), names);
  EXPECT_EQ(input::keyboardKeyNames().size(), 96u);
}

TEST(KeyNames, UnknownCodesAndKeyValues) {
  struct Case {
    const char* code;
    const char* key;
    std::optional<std::string> name;
  };
  // An empty code stands for an event without one, and only then is the key value used. Letters
  // lose their case, so a becomes A, and 7 becomes D7 as on the digit row. A value such as Shift
  // does not tell the side and is read as the left key.
  const Case cases[] = {
      // A code the table lacks names nothing, whatever the key says.
      {"IntlBackslash", "<", std::nullopt}, {"F13", "F13", std::nullopt}, {"MetaLeft", "Meta", std::nullopt},
      // Without a code, the key value.
      {"", "a", "A"},            {"", "Q", "Q"},              {"", "7", "D7"},          {"", " ", "Space"},
      {"", "Shift", "LeftShift"}, {"", "Control", "LeftControl"}, {"", "Alt", "LeftAlt"},
      {"", "ArrowLeft", "Left"}, {"", "Backspace", "Back"},   {"", "Enter", "Enter"},   {"", "Escape", "Escape"},
      {"", "PageDown", "PageDown"}, {"", "CapsLock", "CapsLock"}, {"", "F12", "F12"},
      {"", "-", "OemMinus"},     {"", "=", "OemPlus"},        {"", ",", "OemComma"},    {"", ".", "OemPeriod"},
      {"", "/", "OemQuestion"},  {"", "`", "OemTilde"},       {"", "[", "OemOpenBrackets"},
      {"", "]", "OemCloseBrackets"}, {"", "\\", "OemPipe"},   {"", ";", "OemSemicolon"}, {"", "'", "OemQuotes"},
      // Characters a key types with Shift are not keys of the table.
      {"", "!", std::nullopt},   {"", "é", std::nullopt},     {"", "Dead", std::nullopt}, {"", "", std::nullopt},
      {"", "F13", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(input::keyNameOf(c.code, c.key), c.name) << c.code << " / " << c.key;
}

TEST(KeyNames, PadTokens) {
  EXPECT_EQ(input::PAD_TOKENS.size(), 29u);
  // The position in the list is part of the contract: indexes 0 to 16 are the buttons and 17 to 28
  // the stick directions, 17 and 12 making 29.
  EXPECT_EQ(input::PAD_TOKENS[0], "Pad:South");
  EXPECT_EQ(input::PAD_TOKENS[16], "Pad:Home");
  EXPECT_EQ(input::PAD_TOKENS[17], "Pad:LeftStickUp");
  EXPECT_EQ(input::PAD_TOKENS[28], "Pad:RightStickUpLeft");
  for (std::string_view t : input::PAD_TOKENS) EXPECT_TRUE(input::isPadToken(t)) << t;
  // Shorter than the prefix, so the test for it must cope with a string that ends early.
  EXPECT_FALSE(input::isPadToken("Pa"));
  EXPECT_FALSE(input::isPadToken("pad:South"));
  // Index 17 exists in the list, but as a stick direction, so asking for a button with that number
  // must give nothing.
  EXPECT_EQ(input::padButtonToken(17), std::nullopt);
  EXPECT_EQ(input::rightStickToken(2), "Pad:RightStickRight");

  EXPECT_EQ(input::DIALOG_PAD_KEYS.size(), 14u);
  // A sample of the 14 entries. LB and RB both stand for Tab and differ only in shift, which is
  // what makes one go backwards and the other forwards.
  const std::tuple<const char*, const char*, bool> keys[] = {
      {"Pad:DpadUp", "Up", false},     {"Pad:LeftStickRight", "Right", false}, {"Pad:South", "Enter", false},
      {"Pad:East", "Escape", false},   {"Pad:West", "X", false},               {"Pad:North", "E", false},
      {"Pad:LB", "Tab", true},         {"Pad:RB", "Tab", false},
  };
  for (const auto& [token, key, shift] : keys) {
    const auto* k = input::dialogPadKey(token);
    // Stops the test on a null pointer, since the next lines read through it.
    ASSERT_NE(k, nullptr) << token;
    EXPECT_EQ(k->key, key);
    EXPECT_EQ(k->shift, shift);
  }
  // A valid pad token without a dialog key gives a null pointer, so callers have to check before
  // using the result.
  EXPECT_EQ(input::dialogPadKey("Pad:Start"), nullptr);
}

}  // namespace
