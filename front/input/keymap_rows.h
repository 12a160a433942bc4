#pragma once
// The rows both key screens share: every action of the keymap's active
// catalogue grouped in the group order, then the screen's own rows; their
// spoken lines, the jumps between groups and by letter.
#include <string>
#include <vector>

#include "input/action_catalogue.h"
#include "input/keymap.h"

namespace input {

struct KeyRow {
  enum class Kind { Action, Preset, Button, Back };
  Kind kind = Kind::Action;
  const ActionDef* action = nullptr;
  std::string labelKey;  // of a button or the back row
  bool firstInGroup = false;
  int group = 0;  // rows of one group share it; the preset, buttons and back row have their own
};

std::vector<KeyRow> actionRows(const Keymap& keymap);
// The chords of an action as spoken (visible only: no pad chords without a
// pad), a hold action's wrapped as held.
std::string spokenKeys(const Keymap& keymap, const ActionDef& action, bool visibleOnly);
std::string legendKeys(const Keymap& keymap, const ActionDef& action, bool visibleOnly);

// The row after at (or before it, by step), wrapping.
size_t stepRow(size_t at, size_t count, int step);
// The first row of the next (step 1) or previous (-1) group, wrapping.
size_t groupJump(const std::vector<KeyRow>& rows, size_t at, int step);
// The next row after at whose label begins with the letter (case ignored),
// wrapping round to at; at itself when none does.
size_t letterJump(const std::vector<std::string>& labels, size_t at, const std::string& letter);

}  // namespace input
