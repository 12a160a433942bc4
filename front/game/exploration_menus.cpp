// The exploration menu, the one-button action and the travel menu.
#include "actors/player.h"
#include "dungeon/room_feature.h"
#include "dungeon/traveller.h"
#include "game/exploration.h"
#include "game/game.h"
#include "input/chord.h"
#include "saves/host_flags.h"
#include "text/text.h"

namespace game {
namespace {

// The keys are named only where they help: touch play and an action with no chord bound get the
// line without them. The action name must therefore be the one the keymap uses.
std::string contextLine(Game& g, const std::string& name, const std::string& action) {
  const auto& chords = g.keymap->chords(action);
  if (saves::isTouchPlay() || chords.empty()) return text::text("explore.context.withoutKeys", {{"name", name}});
  return text::text("explore.context.withKeys",
                    {{"name", name}, {"keys", input::describeChords(chords, input::ChordForm::Spoken)}});
}

// Opens a menu of rows, each running its action when chosen.
void openChoices(Game& g, std::vector<std::pair<std::string, std::function<void()>>> rows) {
  std::vector<menus::MenuItem> items;
  // Row ids are positions in this list, so it restarts from empty with each menu and holds the
  // actions of the latest one only.
  g.explore.menuActions.clear();
  for (auto& [label, action] : rows) {
    menus::MenuItem item;
    item.name = label;
    // The id is the list's size before the action is added, so the first row gets 0 and its action
    // lands at position 0. Adding the action first would shift every row to the next one's action.
    item.id = static_cast<int32_t>(g.explore.menuActions.size());
    items.push_back(std::move(item));
    g.explore.menuActions.push_back(std::move(action));
  }
  auto menu = std::make_shared<menus::Menu>(std::move(items), MenuType::ContextMenu);
  menu->active = true;
  menu->changed = true;
  menu->returnToPrevious = false;
  menu->canCancel = true;
  g.setActiveMenu(menu);
}

std::shared_ptr<dungeon::Room> roomHere(Game& g) {
  auto floor = partyFloor(g);
  return floor ? roomAt(*floor, g.player->position) : nullptr;
}

// A row's action is a plain call that cannot await, so a flow that takes time is handed to the
// game to run. The flow comes as a function and not as a started task, which leaves runBlocking to
// begin it.
void blockingRun(Game& g, std::function<core::Task<void>()> flow) {
  g.startFlow(g.runBlocking(std::move(flow)));
}

}  // namespace

void runExploreChoice(Game& g, int32_t id) {
  // The sign is tested before the cast, since a negative id would turn into a huge unsigned
  // number.
  if (id < 0 || static_cast<size_t>(id) >= g.explore.menuActions.size()) return;
  // The action is copied out of the list because running it can open another menu, as the travel
  // row does. That clears the list, and a function run in place would be destroyed while still
  // running.
  auto action = g.explore.menuActions[static_cast<size_t>(id)];
  if (action) action();
}

// Rows that depend on the place come first, then the standing commands, with the portal and the
// secret search among them only when they can be used. Nothing opens over another menu.
void contextMenu(Game& g) {
  if (!g.player || g.menuOpen()) return;
  auto room = roomHere(g);
  std::vector<std::pair<std::string, std::function<void()>>> rows;
  auto row = [&](const std::string& name, const char* action, std::function<void()> run) {
    rows.emplace_back(contextLine(g, name, action), std::move(run));
  };
  // The actions run long after this call has returned, so each keeps its own pointer to the game.
  Game* game = &g;
  if (itemsHere(g)) row(text::text("explore.context.get"), "explore.get", [game] { doGet(*game); });
  if (auto shop = g.shopHere(); shop && shop->hasItems)
    row(text::text("explore.context.shop"), "explore.shop", [game] { game->doShop(); });
  if (room && g.featureOffersActions(room))
    row(text::text("explore.context.feature", {{"name", dungeon::featureName(*room)}}), "explore.interact",
        [game] { game->featureMenu(); });
  // Both labels lead to the same descent; goDown itself tells the sunrise door from an ordinary
  // stair. Passing false makes the stair check run again when the row is chosen.
  if (room && room->downstair)
    row(text::text(g.atSunriseDoor() ? "velmound.sunriseStairMenu" : "explore.context.descend"),
        "explore.stairsDown", [game] { doDownstair(*game, false); });
  // The oubliette has no way up, so the row is left out there; goUp would only refuse.
  if (room && room->upstair && !g.inOubliette())
    row(text::text("explore.context.ascend"), "explore.stairsUp", [game] { doUpstair(*game, false); });
  row(text::text("explore.context.travel"), "explore.travelTo", [game] { travelMenu(*game); });
  row(text::text("explore.context.describe"), "menu.examine", [game] { describeHere(*game); });
  row(text::text("explore.context.character"), "explore.status", [game] { game->heroDetails(); });
  row(text::text("explore.context.inventory"), "explore.inventory", [game] { game->inventoryMenu(); });
  row(text::text("explore.context.equipment"), "explore.equipment", [game] { game->equipmentMenu(); });
  row(text::text("explore.context.magic"), "explore.magic", [game] { game->magicMenu(); });
  row(text::text("explore.context.quests"), "explore.quests", [game] { game->questList(); });
  if (g.ownsTownPortal())
    row(text::text("explore.context.townPortal"), "explore.townPortal",
        [game] { blockingRun(*game, [game] { return game->townPortal(); }); });
  if (seekerHasUses(g))
    row(text::text("explore.context.locateSecret"), "explore.search", [game] { doLocateSecret(*game); });
  row(text::text("explore.context.rest"), "explore.rest",
      [game] { blockingRun(*game, [game] { return doRest(*game, false); }); });
  row(text::text("explore.context.save"), "explore.save",
      [game] { blockingRun(*game, [game] { return game->doSave(); }); });
  g.say("explore.context.title");
  openChoices(g, std::move(rows));
}

// One press does the first thing that applies, in a fixed order: items, shop, feature, stairs
// down, stairs up. In a room with both a pile and a stair down, the pile is offered first, and the
// stair is reached once nothing lies there.
void contextAction(Game& g) {
  // An open menu blocks everything except its wear menu, so this test must stand before the one
  // that returns on an open menu.
  if (g.menuOpen() && g.wearMenuApplies()) {
    g.wearMenu();
    return;
  }
  if (!g.player || g.menuOpen() || g.battleActive()) return;
  auto room = roomHere(g);
  if (itemsHere(g)) return doGet(g);
  if (auto shop = g.shopHere(); shop && room && room->isShop) return g.doShop();
  // A true result means the feature took the press; otherwise the stairs get their turn.
  if (g.featureMenu()) return;
  if (room && room->downstair) return doDownstair(g, false);
  if (room && room->upstair && !g.inOubliette()) return doUpstair(g, false);
  g.say("explore.feature.nothingToUse");
}

void travelMenu(Game& g) {
  if (!g.player || g.menuOpen()) return;
  std::vector<dungeon::Destination> places = g.traveller->destinations();
  if (places.empty()) {
    g.say("explore.travel.nowhere");
    return;
  }
  g.say("explore.travel.menu");
  std::vector<std::pair<std::string, std::function<void()>>> rows;
  Game* game = &g;
  // Each row holds its own copy of the destination, because the list of places ends with this call
  // while the row is chosen later.
  for (const dungeon::Destination& place : places)
    rows.emplace_back(place.menuLabel, [game, place] { game->traveller->start(place); });
  openChoices(g, std::move(rows));
}

}  // namespace game
