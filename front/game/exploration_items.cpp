// Describing the party's place, picking up and dropping.
#include <charconv>

#include "actors/player.h"
#include "dungeon/path_finder.h"
#include "game/exploration.h"
#include "game/game.h"
#include "items/item.h"
#include "items/party_items.h"
#include "speech/speech_manager.h"
#include "text/text.h"

namespace game {
namespace {

using dungeon::Point;

// The cells whose ground counts as here: the room's interior, or the
// party's own cell in a corridor.
std::vector<Point> cellsHere(Game& g, const dungeon::Dungeon& floor) {
  Point c = g.player->position;
  if (auto room = roomAt(floor, c)) return interiorCells(*room);
  return {c};
}

}  // namespace

// Doors stand just outside the interior, so each interior cell looks one step to all four sides,
// and a cell and side that meet a door add one to that side. A room with x 1 and width 2 has
// interior columns 3 to 5, so its east doors are found at column 6.
void describeRoomDoors(Game& g) {
  auto floor = partyFloor(g);
  if (!floor) return;
  auto room = roomAt(*floor, g.player->position);
  if (!room) return;
  struct Side {
    Direction d;
    const char* key;
    int32_t count = 0;
    int32_t unexplored = 0;
  } sides[] = {{Direction::North, "explore.doors.north"},
               {Direction::South, "explore.doors.south"},
               {Direction::East, "explore.doors.east"},
               {Direction::West, "explore.doors.west"}};
  int32_t total = 0;
  for (Point cell : interiorCells(*room)) {
    for (Side& side : sides) {
      Point door = dungeon::step(cell, side.d);
      // The bounds check has to come first, because a step from a cell near the edge may leave the
      // grid before it is indexed.
      if (!floor->inflatedGrid.contains(door) || !floor->inflatedGrid(door).door) continue;
      // A door counts on a side only when the way through it goes on.
      if (!floor->pathTo(cell, side.d) || !floor->pathTo(door, side.d)) continue;
      side.count += 1;
      total += 1;
      if (!floor->explored(door)) side.unexplored += 1;
    }
  }
  // The total is spoken even when it is zero; after it, a side without doors is passed over in
  // silence.
  g.say("explore.doors.count", {{"count", total}});
  for (const Side& side : sides)
    if (side.count > 0) g.say(side.key, {{"count", side.count}, {"unexplored", side.unexplored}});
}

// The order of speech runs from the whole place to its exits: the drawn name and text, the
// feature, the spot's words, then the doors. In a corridor there is no room, so the spot's words
// are all that can be heard.
void describeHere(Game& g) {
  auto floor = partyFloor(g);
  if (!floor) return;
  auto room = roomAt(*floor, g.player->position);
  if (room) {
    if (std::optional<DrawnRoom> drawn = g.drawnRoom(room)) {
      if (!drawn->name.empty()) g.say("explore.room.drawnName", {{"name", drawn->name}});
      if (!drawn->text.empty()) speech::speechManager().speak(drawn->text);
    }
    std::string feature = g.featureDescription(room);
    if (!feature.empty()) speech::speechManager().speak(feature);
  }
  std::string words = g.spotWords();
  if (!words.empty()) speech::speechManager().speak(words);
  if (room) describeRoomDoors(g);
}

// Looks over the same cells as doGet, so a pile across the room counts even when the party's own
// cell is bare.
bool itemsHere(Game& g) {
  auto floor = partyFloor(g);
  if (!floor) return false;
  for (Point cell : cellsHere(g, *floor))
    if (!floor->itemsAt(cell).empty()) return true;
  return false;
}

// Gathers and offers, but takes nothing: the items stay on the ground while the menu is open.
// During a battle it returns without a word.
void doGet(Game& g) {
  auto floor = partyFloor(g);
  if (!floor || g.battleActive()) return;
  bool inRoom = roomAt(*floor, g.player->position) != nullptr;
  items::ItemList found;
  for (Point cell : cellsHere(g, *floor))
    for (const auto& item : floor->itemsAt(cell))
      if (item) found.push_back(item);
  if (found.empty()) {
    g.say("explore.get.nothing");
    return;
  }
  g.say(inRoom ? "explore.get.roomItems" : "explore.get.spotItems");
  // Everything listed is marked as seen, whether or not the player then picks it up.
  for (const auto& item : found) item->seenOnGround = true;
  auto menu = menus::Menu::fromList(
      found,
      [&g](const items::ItemPtr& item) {
        // The verdict takes the place of the name in the row; an empty verdict falls back to the
        // plain name.
        std::string verdict = g.wearVerdict(item);
        return verdict.empty() ? item->name() : verdict;
      },
      MenuType::PickUp);
  menu->active = true;
  menu->changed = true;
  menu->returnToPrevious = false;
  menu->canCancel = true;
  g.setActiveMenu(menu);
}

// Drops the item of the active menu's selected row on the party's cell. Each way out after this
// point must put menuState back to None, or the game would stay in drop mode.
core::Task<void> doDrop(Game& g) {
  // The flow can wait for the player's typing, so it holds its own share of the game until it
  // ends.
  auto keep = g.shared_from_this();
  g.menuState = MenuState::InDropMode;
  std::shared_ptr<menus::Menu> menu = g.activeMenu();
  auto floor = partyFloor(g);
  // The row is noted before any waiting, so the row removed at the end is the one the drop began
  // with. Without a menu it is -1, and the missing item ends the flow before the index is used.
  int32_t index = menu ? menu->selection() : -1;
  items::ItemPtr item = menu ? menu->getSelectionObject().get<items::Item>() : nullptr;
  // A row whose item is gone, or no floor to drop on: nothing.
  if (!item || !floor) {
    g.menuState = MenuState::None;
    co_return;
  }
  if (item->inUse) {
    g.say("explore.drop.inUse", {{"item", item->name()}});
    g.menuState = MenuState::None;
    co_return;
  }
  if (item->keyItem()) {
    g.say("explore.drop.keyItem", {{"item", item->name()}});
    g.menuState = MenuState::None;
    co_return;
  }
  int32_t count = 0;
  if (item->stackable && item->inStack > 1) {
    std::string prompt = text::text("explore.drop.howMany");
    g.say("explore.drop.howMany");
    menus::TextEntryOptions options;
    options.prompt = prompt;
    options.numeric = true;
    options.count = menus::CountOptions{static_cast<double>(item->inStack), static_cast<double>(item->inStack)};
    menus::TextEntryResult answer = co_await g.dialogs.textEntry(options);
    g.lastTextEntered = answer.text;
    g.inputDisabled = false;
    // With a stack of 5, "2" drops 2, "9" drops 5, "-1" drops none, and an empty or unreadable
    // answer drops all 5.
    count = readDropCount(answer.text, item->inStack);
    // Zero is the player's way of backing out, so it leaves before the stack or the ground is
    // touched.
    if (count == 0) {
      g.menuState = MenuState::None;
      co_return;
    }
    item->inStack -= count;
  } else if (item->stackable) {
    // A single stackable item is dropped without asking. Setting its stack to zero sends it
    // through the same copy and clean-up steps as a whole stack.
    count = 1;
    item->inStack = 0;
  }
  dungeon::Point here = g.player->position;
  if (item->stackable && count > 0) {
    // The original stays with the party and holds what is left, so the ground needs an object of
    // its own. The copy is taken after the stack was reduced, which is why its count must be set
    // afterwards.
    items::ItemPtr dropped = item->copy();
    dropped->inStack = count;
    floor->ground(here)->add(dropped);
    g.say("explore.drop.droppedStack", {{"item", dropped->name()}});
    if (menus::MenuItem* row = menu->current()) row->name = item->name();
  } else {
    floor->ground(here)->add(item);
    items::playerItemRemove(*item);
    g.say("explore.drop.dropped", {{"item", item->name()}});
  }
  // Dropping 2 of 5 leaves 3, so the item and its row stay. Dropping all 5 leaves none, and both
  // go. An item that does not stack has already left the party above and loses just its row here.
  if (!item->stackable || item->inStack == 0) {
    if (item->stackable) items::playerItemRemove(*item);
    menu->removeSelection(index);
    menu->changed = true;
  }
  // In battle an emptied list gives way to the menu it was opened from; outside battle this step
  // leaves the active menu as it is.
  if (menu->items.empty() && g.battleActive() && menu->previousMenu) {
    menu->previousMenu->changed = true;
    g.setActiveMenu(menu->previousMenu);
  }
  g.menuState = MenuState::None;
}

}  // namespace game
