/*
 * Builds the list of actions that the key screens show and works out where a selection moves in
 * it. The movement functions take a position and return a new one without keeping state; the
 * position passed in must lie within the list unless the list is empty.
 */
#include "input/keymap_rows.h"

#include <cctype>

#include "text/text.h"

namespace input {

std::vector<KeyRow> actionRows(const Keymap& keymap) {
  // The screens' own order of the groups, not the catalogue's.
  static constexpr std::string_view kOrder[] = {"move", "explore", "battle", "menu", "speech", "system", "testing"};
  std::vector<KeyRow> rows;
  int group = 0;
  for (std::string_view g : kOrder) {
    bool first = true;
    for (const ActionDef& a : ACTIONS) {
      if (a.group != g || !keymap.inCatalogue(a.id)) continue;
      // The action points into ACTIONS, not into the keymap's own copy, so a row does not depend
      // on the keymap's lifetime.
      rows.push_back({KeyRow::Kind::Action, &a, {}, first, group});
      first = false;
    }
    // A group without active actions uses no number, so the numbers run without gaps.
    if (!first) ++group;
  }
  return rows;
}

namespace {

std::string keysIn(const Keymap& keymap, const ActionDef& action, bool visibleOnly, ChordForm form) {
  std::vector<Chord> chords = keymap.chords(action.id);
  if (visibleOnly) chords = visibleChords(chords);
  std::string keys = describeChords(chords, form);
  if (action.kind == ActionKind::Hold) keys = text::text("keymapScreen.held", {{"keys", keys}});
  return keys;
}

}  // namespace

std::string spokenKeys(const Keymap& keymap, const ActionDef& action, bool visibleOnly) {
  return keysIn(keymap, action, visibleOnly, ChordForm::Spoken);
}

std::string legendKeys(const Keymap& keymap, const ActionDef& action, bool visibleOnly) {
  return keysIn(keymap, action, visibleOnly, ChordForm::Legend);
}

size_t stepRow(size_t at, size_t count, int step) {
  if (count == 0) return 0;
  // Signed arithmetic, because step may be negative, and adding count keeps the sum from falling
  // below zero. At row 0 of 5 with step -7: -7 % 5 is -2, and 0 - 2 + 5 gives row 3.
  return static_cast<size_t>((static_cast<long>(at) + step % static_cast<long>(count) + static_cast<long>(count)) %
                             static_cast<long>(count));
}

size_t groupJump(const std::vector<KeyRow>& rows, size_t at, int step) {
  if (rows.empty()) return 0;
  auto startOf = [&](size_t i) {
    while (i > 0 && rows[i - 1].group == rows[i].group) --i;
    return i;
  };
  if (step > 0) {
    size_t i = at;
    while (i < rows.size() && rows[i].group == rows[at].group) ++i;
    return i < rows.size() ? i : 0;
  }
  size_t start = startOf(at);
  // From the middle of a group this goes to the group before, not to its own start: with groups 0
  // 0 1 1, row 3 has start 2, and the result is row 0.
  return startOf(start == 0 ? rows.size() - 1 : start - 1);
}

size_t letterJump(const std::vector<std::string>& labels, size_t at, const std::string& letter) {
  if (labels.empty() || letter.size() != 1) return at;
  char wanted = static_cast<char>(std::tolower(static_cast<unsigned char>(letter[0])));
  // n runs up to the full count, so the row at itself is tried last.
  for (size_t n = 1; n <= labels.size(); ++n) {
    size_t i = (at + n) % labels.size();
    if (!labels[i].empty() && std::tolower(static_cast<unsigned char>(labels[i][0])) == wanted) return i;
  }
  return at;
}

}  // namespace input
