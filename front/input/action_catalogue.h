#pragma once
// Every command the player can bind to keys: the game asks whether an
// action is pressed, repeating or held, never which key it was.
#include <array>
#include <string>
#include <string_view>

namespace input {

enum class ActionKind {
  Press,   // once per press
  Repeat,  // again with the keyboard's auto-repeat
  Hold,    // for as long as the key is down
};

struct ActionDef {
  std::string_view id;     // "group.name"
  std::string_view group;  // "move", "system", "menu", "explore", "battle", "speech", "testing"
  ActionKind kind = ActionKind::Press;
  bool rebindable = true;  // false: a fixed action, whose keys no layer changes
  bool testing = false;    // only bound when the build's testing switch is on
  // The action's name for the key screens, from the string table.
  std::string label() const;
};

extern const std::array<ActionDef, 61> ACTIONS;
// The catalogue entry of an id, or null (ACTION_BY_ID).
const ActionDef* actionById(std::string_view id);

// The groups in catalogue order, and a group's display name.
extern const std::array<std::string_view, 7> ACTION_GROUPS;
std::string groupLabel(std::string_view group);

}  // namespace input
