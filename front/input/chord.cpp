/*
 * Turns chords into text and back and gives keys their display names. parseChord looks names up
 * without regard to case and stores the vocabulary's own spelling, which the exact comparisons in
 * the naming and physical-key code depend on. describeChord puts the modifiers before the key in
 * one fixed order, so its Json form also serves as the text to compare with the browser's list.
 * Display names come partly from the string table and, for pads, follow the current controller
 * style.
 */
#include "input/chord.h"

#include <unordered_map>

#include "input/controller_style.h"
#include "input/key_names.h"
#include "input/pad_tokens.h"
#include "text/text.h"

namespace input {
namespace {

std::string lower(std::string_view s) {
  std::string out(s);
  for (char& c : out)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return out;
}

std::string_view trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

// Every key name a chord may hold, by its lower-case spelling.
const std::unordered_map<std::string, std::string>& vocabulary() {
  static const auto m = [] {
    std::unordered_map<std::string, std::string> out;
    for (const auto& name : keyboardKeyNames()) out.emplace(lower(name), name);
    for (std::string_view token : PAD_TOKENS) out.emplace(lower(token), std::string(token));
    for (const char* side : {"Shift", "Ctrl", "Alt"}) out.emplace(lower(side), side);
    // A last part "control" is stored as "Ctrl", the spelling that physicalKeysOf expands to both
    // sides.
    out.emplace("control", "Ctrl");
    return out;
  }();
  return m;
}

std::vector<std::string_view> modifierNames(const Chord& c) {
  std::vector<std::string_view> out;
  if (c.ctrl) out.push_back("Ctrl");
  if (c.alt) out.push_back("Alt");
  if (c.shift) out.push_back("Shift");
  return out;
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

// Traced for "control + shift+b": the parts are "control", "shift" and "b"; the first two set ctrl
// and shift, and the last is looked up as the key.
std::optional<Chord> parseChord(std::string_view text) {
  std::vector<std::string_view> parts;
  size_t start = 0;
  for (;;) {
    size_t plus = text.find('+', start);
    // Text that ends in "+" gives an empty last part, since start then equals the length and
    // substr returns an empty view; "Ctrl+" is refused for that reason.
    parts.push_back(trim(text.substr(start, plus == std::string_view::npos ? std::string_view::npos : plus - start)));
    if (plus == std::string_view::npos) break;
    start = plus + 1;
  }
  Chord c;
  for (size_t i = 0; i < parts.size(); ++i) {
    if (parts[i].empty()) return std::nullopt;
    std::string name = lower(parts[i]);
    // The last part is the key even if it names a modifier: "Ctrl+Shift" has the key "Shift" and
    // ctrl set, with shift left false.
    if (i + 1 == parts.size()) {
      auto it = vocabulary().find(name);
      if (it == vocabulary().end()) return std::nullopt;
      c.key = it->second;
    } else if (name == "ctrl" || name == "control") {
      c.ctrl = true;
    } else if (name == "alt") {
      c.alt = true;
    } else if (name == "shift") {
      c.shift = true;
    } else {
      return std::nullopt;
    }
  }
  return c;
}

std::string keyDisplayName(std::string_view key, NameForm form) {
  const bool legend = form == NameForm::Legend;
  if (isPadToken(key)) return padControlName(key, currentControllerStyle(), form);
  for (std::string_view named : DISPLAY_NAMED_KEYS)
    if (named == key) return text::textOr(legend ? "keys.legend.names" : "keys.spoken.names", key);
  // Length and digit are both checked, so "D5" becomes "5" while the letter key "D" stays as it
  // is.
  if (key.size() == 2 && key[0] == 'D' && isDigit(key[1])) return std::string(1, key[1]);
  if (key.size() == 7 && key.substr(0, 6) == "NumPad" && isDigit(key[6]))
    return text::text(legend ? "keys.legend.numPad" : "keys.spoken.numPad", {{"digit", std::string(1, key[6])}});
  return std::string(key);
}

std::string describeChord(const Chord& chord, ChordForm form) {
  std::vector<std::string_view> keys = modifierNames(chord);
  // The key is added last and without a condition, so keys[0] below exists even for a chord with
  // no modifiers.
  keys.push_back(chord.key);
  std::string out;
  if (form == ChordForm::Json) {
    for (std::string_view k : keys) out += (out.empty() ? "" : "+") + std::string(k);
    return out;
  }
  if (form == ChordForm::Legend) {
    for (size_t i = 0; i < keys.size(); ++i) out += (i ? "+" : "") + keyDisplayName(keys[i], NameForm::Legend);
    return out;
  }
  out = keyDisplayName(keys[0], NameForm::Spoken);
  // The phrase grows from the left: for Ctrl, Shift and B, the first round joins Ctrl and Shift,
  // and the second joins that result with B.
  for (size_t i = 1; i < keys.size(); ++i)
    out = text::text("keys.spoken.chord", {{"keys", out}, {"key", keyDisplayName(keys[i], NameForm::Spoken)}});
  return out;
}

std::string describeChords(const std::vector<Chord>& chords, ChordForm form) {
  if (form == ChordForm::Spoken) {
    if (chords.empty()) return text::text("keys.spoken.noKey");
    std::string out = describeChord(chords[0], form);
    for (size_t i = 1; i < chords.size(); ++i)
      out = text::text("keys.spoken.alternatives", {{"keys", out}, {"key", describeChord(chords[i], form)}});
    return out;
  }
  // Json and Legend share this path, so an empty list gives the dash in both.
  if (chords.empty()) return "\u2014";
  std::string out;
  for (const auto& c : chords) out += (out.empty() ? "" : ", ") + describeChord(c, form);
  return out;
}

std::vector<Chord> visibleChords(const std::vector<Chord>& chords) {
  if (padConnected()) return chords;
  std::vector<Chord> out;
  for (const auto& c : chords)
    if (!isPadToken(c.key)) out.push_back(c);
  return out;
}

PhysicalKeys physicalKeysOf(std::string_view key) {
  if (key == "Shift") return {{kLeftShift, kRightShift}, 2};
  if (key == "Ctrl") return {{kLeftControl, kRightControl}, 2};
  if (key == "Alt") return {{kLeftAlt, kRightAlt}, 2};
  return {{key, {}}, 1};
}

// Entries must be spelled as describeChord writes Json, with Ctrl before Alt before Shift, or
// isBrowserReserved would not match them.
const std::array<std::string_view, 34> BROWSER_RESERVED_CHORDS = {
    "F1",     "F3",     "F5",          "F6",           "F7",           "F11",          "F12",
    "Ctrl+D", "Ctrl+F", "Ctrl+H",      "Ctrl+J",       "Ctrl+L",       "Ctrl+N",       "Ctrl+O",
    "Ctrl+P", "Ctrl+R", "Ctrl+S",      "Ctrl+T",       "Ctrl+U",       "Ctrl+W",       "Ctrl+Tab",
    "Ctrl+Shift+Tab",   "Ctrl+Shift+N", "Ctrl+Shift+T", "Ctrl+Shift+W", "Ctrl+Shift+I", "Ctrl+Shift+J",
    "Ctrl+Shift+Delete", "Alt+D", "Alt+F", "Alt+E",    "Alt+Home",     "Alt+Left",     "Alt+Right",
};

// Modifiers must match exactly: "F5" is in the list, but Shift+F5 is not and gives false.
bool isBrowserReserved(const Chord& chord) {
  std::string written = describeChord(chord, ChordForm::Json);
  for (std::string_view r : BROWSER_RESERVED_CHORDS)
    if (r == written) return true;
  return false;
}

const std::array<std::string_view, 4> REFUSED_BARE_KEYS = {"Enter", "Space", "Escape", "Tab"};

// A key listed here is looked up in keys.legend.names or keys.spoken.names, by form, before the
// digit rules of keyDisplayName are tried.
const std::array<std::string_view, 41> DISPLAY_NAMED_KEYS = {
    "Up",        "Down",      "Left",       "Right",       "Escape",          "Back",
    "PageUp",    "PageDown",  "Enter",      "Space",       "Tab",             "Insert",
    "Delete",    "Home",      "End",        "Shift",       "Ctrl",            "Alt",
    "LeftShift", "RightShift", "LeftControl", "RightControl", "LeftAlt",      "RightAlt",
    "CapsLock",  "OemMinus",  "OemPlus",    "OemComma",    "OemPeriod",       "OemQuestion",
    "OemTilde",  "OemOpenBrackets", "OemCloseBrackets", "OemPipe", "OemSemicolon", "OemQuotes",
    "Add",       "Subtract",  "Multiply",   "Divide",      "Decimal",
};

}  // namespace input
