/*
 * Holds the fixed table of actions and answers lookups on it. An id such as "move.north" ties the
 * parts together: actionById finds a row by the whole id, while label splits the id at the dot to
 * reach its display text. Nothing here changes at run time apart from one index that the first
 * lookup builds, so a pointer to a row stays good for the whole run. Texts are asked of the string
 * table on each call, and a missing action text falls back to the id.
 */
#include "input/action_catalogue.h"

#include <unordered_map>

#include "text/text.h"

namespace input {

// In each row the group repeats the part of the id before the dot, and label relies on that part,
// so the two must change together. The two rows with rebindable false are system.select and
// system.back; the four testing rows alone set the last flag. The size must follow the rows: one
// row too many does not compile, while one too few leaves an entry with an empty id at the end.
const std::array<ActionDef, 61> ACTIONS = {{
    {"move.north", "move", ActionKind::Repeat, true, false},
    {"move.south", "move", ActionKind::Repeat, true, false},
    {"move.west", "move", ActionKind::Repeat, true, false},
    {"move.east", "move", ActionKind::Repeat, true, false},
    {"system.select", "system", ActionKind::Press, false, false},
    {"system.back", "system", ActionKind::Repeat, false, false},
    {"system.keyHelp", "system", ActionKind::Press, true, false},
    {"system.console", "system", ActionKind::Press, true, false},
    {"system.bugReport", "system", ActionKind::Press, true, false},
    {"menu.nextCategory", "menu", ActionKind::Repeat, true, false},
    {"menu.previousCategory", "menu", ActionKind::Repeat, true, false},
    {"menu.contextMenu", "menu", ActionKind::Press, true, false},
    {"menu.repeatSelection", "menu", ActionKind::Press, true, false},
    {"menu.examine", "menu", ActionKind::Press, true, false},
    {"menu.compare", "menu", ActionKind::Press, true, false},
    {"menu.drop", "menu", ActionKind::Press, true, false},
    {"explore.inventory", "explore", ActionKind::Press, true, false},
    {"explore.equipment", "explore", ActionKind::Press, true, false},
    {"explore.status", "explore", ActionKind::Press, true, false},
    {"explore.quests", "explore", ActionKind::Press, true, false},
    {"explore.magic", "explore", ActionKind::Press, true, false},
    {"explore.contextAction", "explore", ActionKind::Press, true, false},
    {"explore.interact", "explore", ActionKind::Press, true, false},
    {"explore.get", "explore", ActionKind::Press, true, false},
    {"explore.search", "explore", ActionKind::Press, true, false},
    {"explore.rest", "explore", ActionKind::Press, true, false},
    {"explore.location", "explore", ActionKind::Press, true, false},
    {"explore.nearestUnexplored", "explore", ActionKind::Press, true, false},
    {"explore.knownSecret", "explore", ActionKind::Press, true, false},
    {"explore.shop", "explore", ActionKind::Press, true, false},
    {"explore.stairsDown", "explore", ActionKind::Press, true, false},
    {"explore.stairsUp", "explore", ActionKind::Press, true, false},
    {"explore.travelDown", "explore", ActionKind::Press, true, false},
    {"explore.travelUp", "explore", ActionKind::Press, true, false},
    {"explore.travelTo", "explore", ActionKind::Press, true, false},
    {"explore.walkToWaypoint", "explore", ActionKind::Press, true, false},
    {"explore.townPortal", "explore", ActionKind::Press, true, false},
    {"explore.save", "explore", ActionKind::Press, true, false},
    {"explore.skillPointUp", "explore", ActionKind::Press, true, false},
    {"explore.skillPointDown", "explore", ActionKind::Press, true, false},
    {"battle.fight", "battle", ActionKind::Press, true, false},
    {"battle.fightPickAmmo", "battle", ActionKind::Press, true, false},
    {"battle.aimHead", "battle", ActionKind::Hold, true, false},
    {"battle.aimTorso", "battle", ActionKind::Hold, true, false},
    {"battle.aimLeft", "battle", ActionKind::Hold, true, false},
    {"battle.aimRight", "battle", ActionKind::Hold, true, false},
    {"battle.aimLowerLeft", "battle", ActionKind::Hold, true, false},
    {"battle.aimLowerRight", "battle", ActionKind::Hold, true, false},
    {"speech.skip", "speech", ActionKind::Press, true, false},
    {"speech.modeSynth", "speech", ActionKind::Press, true, false},
    {"speech.modeScreenReader", "speech", ActionKind::Press, true, false},
    {"speech.waitLonger", "speech", ActionKind::Press, true, false},
    {"speech.waitShorter", "speech", ActionKind::Press, true, false},
    {"speech.historyOlder", "speech", ActionKind::Repeat, true, false},
    {"speech.historyNewer", "speech", ActionKind::Repeat, true, false},
    {"speech.historyOldest", "speech", ActionKind::Press, true, false},
    {"speech.historyNewest", "speech", ActionKind::Press, true, false},
    {"testing.floorDown", "testing", ActionKind::Press, true, true},
    {"testing.floorUp", "testing", ActionKind::Press, true, true},
    {"testing.itemPile", "testing", ActionKind::Press, true, true},
    {"testing.tools", "testing", ActionKind::Press, true, true},
}};

// The order is that in which the groups first appear in ACTIONS, and each name here is also the
// prefix of its actions' ids.
const std::array<std::string_view, 7> ACTION_GROUPS = {"move", "system", "menu", "explore", "battle", "speech", "testing"};

const ActionDef* actionById(std::string_view id) {
  // Built once, on the first call; the keys are views of the ids in ACTIONS and the values point
  // at its rows, so no entry is copied and both live as long as the table.
  static const auto byId = [] {
    std::unordered_map<std::string_view, const ActionDef*> m;
    // emplace keeps the first entry, so with a duplicate id the earlier row would win.
    for (const auto& a : ACTIONS) m.emplace(a.id, &a);
    return m;
  }();
  auto it = byId.find(id);
  return it == byId.end() ? nullptr : it->second;
}

std::string ActionDef::label() const {
  // The labels sit in one group per action group ("keys.actions.move"),
  // since a key of the table never holds a dot; an id without a text is
  // shown as itself.
  size_t dot = id.find('.');
  if (dot == std::string_view::npos) return std::string(id);
  // For "move.north" dot is 4, so the group asked for is "keys.actions.move" and the key in it is
  // "north".
  auto found = text::tryText("keys.actions." + std::string(id.substr(0, dot)), id.substr(dot + 1));
  return found ? *found : std::string(id);
}

std::string groupLabel(std::string_view group) { return text::textOr("keys.groups", group); }

}  // namespace input
