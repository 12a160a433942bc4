// The grid of exploring commands, shown while no menu is active.
#include "game/game.h"
#include "page/element_events.h"
#include "menus/modal_stack.h"
#include "page/focus.h"
#include "speech/speech_manager.h"
#include "text/text.h"
#include "ui/game_interface.h"
#include "ui/interface_elements.h"
#include "ui/page_writes.h"

namespace ui {
namespace {

// The label is a text key, looked up each time the entries are built. The action is the name a
// click pushes to the game's input.
struct Command {
  const char* label;
  const char* action;
};

// The picture turns these into moves by the party's facing.
constexpr Command kFirstPersonMoves[] = {
    {"view.commands.moveForward", "move.north"},
    {"view.commands.turnLeft", "move.west"},
    {"view.commands.turnRight", "move.east"},
    {"view.commands.moveBackward", "move.south"},
};
// Both move tables hold the same four actions in the same order and differ only in labels. They
// must also stay equal in length, because the conditional in explorationCommands picks between
// them as arrays of one type.
constexpr Command kCardinalMoves[] = {
    {"view.commands.moveNorth", "move.north"},
    {"view.commands.moveWest", "move.west"},
    {"view.commands.moveEast", "move.east"},
    {"view.commands.moveSouth", "move.south"},
};
constexpr Command kCommands[] = {
    {"view.commands.openCommands", "menu.contextMenu"},
    {"view.commands.get", "explore.get"},
    {"view.commands.interact", "explore.interact"},
    {"view.commands.search", "explore.search"},
    {"view.commands.rest", "explore.rest"},
    {"view.commands.describeDoors", "menu.examine"},
    {"view.commands.location", "explore.location"},
    {"view.commands.nearestUnexplored", "explore.nearestUnexplored"},
    {"view.commands.knownSecret", "explore.knownSecret"},
    {"view.commands.stairsUp", "explore.stairsUp"},
    {"view.commands.stairsDown", "explore.stairsDown"},
    {"view.commands.shop", "explore.shop"},
    {"view.commands.inventory", "explore.inventory"},
    {"view.commands.equipment", "explore.equipment"},
    {"view.commands.status", "explore.status"},
    {"view.commands.details", "menu.compare"},
    {"view.commands.quests", "explore.quests"},
    {"view.commands.travelTo", "explore.travelTo"},
    {"view.commands.townPortal", "explore.townPortal"},
    {"view.commands.save", "explore.save"},
    {"view.commands.options", "system.back"},
    {"view.commands.keyHelp", "system.keyHelp"},
};

}  // namespace

// Builds the entries afresh on each call, moves first. With no first-person callback set, the
// moves are named by compass point.
std::vector<CommandEntry> GameInterface::explorationCommands() {
  std::vector<CommandEntry> out;
  bool firstPerson = firstPersonMode_ && firstPersonMode_();
  for (const Command& c : firstPerson ? kFirstPersonMoves : kCardinalMoves)
    out.push_back({text::text(c.label), c.action, {}});
  for (const Command& c : kCommands) out.push_back({text::text(c.label), c.action, {}});
  // An empty action marks an entry that runs its own function instead of pushing a key.
  out.push_back({text::text("view.silenceSpeech"), "", [] { speech::speechManager().cancel(); }});
  if (game_.testToolsEnabled) out.push_back({text::text("view.testingConsole"), "", [this] { openConsole(); }});
  return out;
}

// Swaps the menu section for the command section. Without rebuild the buttons stay as they were
// last built, so a change in their labels or in the set of commands needs a call with rebuild
// true.
void GameInterface::renderCommands(bool rebuild) {
  auto commands = pageElement(kCommandSection);
  auto grid = pageElement(kCommandItems);
  if (!commands || !grid) return;
  if (auto menuSection = pageElement(kMenuSection)) writeHidden(*menuSection, true);
  writeHidden(*commands, false);
  if (!rebuild) {
    focusSectionWhenOnBody(kCommandSection);
    return;
  }
  // fillButtons only appends, so the old buttons have to go first.
  clearList(*grid);
  std::vector<CommandEntry> entries;
  if (game_.playingIntro) {
    entries.push_back({text::text("view.commands.skipIntro"), "system.select", {}});
    entries.push_back({text::text("view.silenceSpeech"), "", [] { speech::speechManager().cancel(); }});
  } else {
    entries = explorationCommands();
  }
  // The condition is evaluated at the click, not here: a button built while exploring pushes
  // nothing once a menu or a battle is open.
  fillButtons(*grid, entries, [this] { return !disposed_ && !game_.menuOpen() && !game_.battleActive(); });
  // A question open over the game keeps the focus in its field.
  if (menus::modalOpen()) return;
  // With direct speech the section itself takes the focus, otherwise the first button does.
  if (directSpeech_) {
    page::focusElement(*commands, false);
  } else if (!grid->children().empty()) {
    page::focusElement(grid->children().front(), false);
  }
}

// Adds one button per entry to whatever the container already holds. The live test guards entries
// with an action only; those with a function run regardless of it, and an entry with both uses its
// action.
void GameInterface::fillButtons(page::Element container, const std::vector<CommandEntry>& entries,
                                std::function<bool()> live) {
  for (const CommandEntry& entry : entries) {
    page::Element button = page::createElement("button");
    button.setAttribute("type", "button");
    button.setText(entry.label);
    container.append(button);
    // The entry and the test are captured by value, because the caller's list is gone by the time
    // of a click.
    page::addClickListener(button, [this, entry, live](page::Element) {
      if (disposed_) return;
      if (!entry.action.empty()) {
        if (live()) game_.actions->pushKey(entry.action);
      } else if (entry.run) {
        entry.run();
      }
    });
  }
}

}  // namespace ui
