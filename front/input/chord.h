#pragma once
// A key with the modifiers it requires ("Ctrl+Shift+B", "Shift+Tab",
// "Pad:South"), read and written as text in the keymap files, and named for
// the player on screen and in speech.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "input/pad_naming.h"

namespace input {

struct Chord {
  // A key name, a pad token, or one of the side-free "Shift", "Ctrl" and
  // "Alt", which stand for the key on either side.
  std::string key;
  bool ctrl = false, alt = false, shift = false;

  bool operator==(const Chord& o) const {
    return key == o.key && ctrl == o.ctrl && alt == o.alt && shift == o.shift;
  }
  bool operator!=(const Chord& o) const { return !(*this == o); }
  int modifierCount() const { return int(ctrl) + int(alt) + int(shift); }
};

// Parts split at "+" and trimmed, the last the key, any before it the
// required modifiers ("Control" for "Ctrl"); names in any case, kept in
// their own spelling; repeated or reordered modifiers are read as one set.
// Nothing for an empty part, an unknown modifier or an unknown key.
std::optional<Chord> parseChord(std::string_view text);

enum class ChordForm { Json, Legend, Spoken };

// Json: the written text (modifiers in the order Ctrl, Alt, Shift); Legend:
// short display names joined by "+"; Spoken: the names as a listener hears
// them.
std::string describeChord(const Chord& chord, ChordForm form);
// Legend: joined with ", " ("—" for none); Spoken: as alternatives.
std::string describeChords(const std::vector<Chord>& chords, ChordForm form);
// The chords without those of pads while no pad is connected.
std::vector<Chord> visibleChords(const std::vector<Chord>& chords);

// The display name of a key in a form: the named keys from the string
// table, pad tokens in the current controller style, "D5" as "5",
// "NumPad8" through the number-pad text, any other key as itself.
std::string keyDisplayName(std::string_view key, NameForm form);

// The physical keys a chord's key stands for: "Shift" both Shift keys, and
// so on; any other key itself (a view of key, which must outlive it).
struct PhysicalKeys {
  std::array<std::string_view, 2> keys;
  size_t count = 0;
  const std::string_view* begin() const { return keys.data(); }
  const std::string_view* end() const { return keys.data() + count; }
};
PhysicalKeys physicalKeysOf(std::string_view key);

// Chords the browser itself answers to (the key screens warn when one is
// bound), written; and the bare keys the key screens refuse to take alone.
extern const std::array<std::string_view, 34> BROWSER_RESERVED_CHORDS;
bool isBrowserReserved(const Chord& chord);
extern const std::array<std::string_view, 4> REFUSED_BARE_KEYS;
// The keys whose display names come from the string table.
extern const std::array<std::string_view, 41> DISPLAY_NAMED_KEYS;

}  // namespace input
