// The row of action buttons under the active menu, in its order.
#include "core/enums.h"
#include "game/game.h"
#include "speech/speech_manager.h"
#include "text/text.h"
#include "ui/game_interface.h"

namespace ui {
namespace {

// An empty run marks an entry that works through its action.
CommandEntry inject(std::string_view label, std::string_view action) {
  return CommandEntry{text::text(label), std::string(action), {}};
}

bool comparable(MenuType type) {
  switch (type) {
    case MenuType::Inventory:
    case MenuType::PickUp:
    case MenuType::ShopBuy:
    case MenuType::ShopSell:
    case MenuType::EquipmentSelect:
      return true;
    default:
      return false;
  }
}

}  // namespace

// Needs an open menu. The order of the calls is the order on the page. renderMenu() asks for the
// row only on a rebuild, so a condition that changes without altering the menu's signature shows
// at the next rebuild.
std::vector<CommandEntry> GameInterface::menuActions() {
  std::shared_ptr<menus::Menu> menu = game_.activeMenu();
  // The buttons hold the menu weakly, so they do not keep a closed one alive, and they check it
  // again when pressed.
  std::weak_ptr<menus::Menu> weak = menu;
  std::vector<CommandEntry> out;
  if (menu->hasCategories) {
    out.push_back(inject("view.menu.previousCategory", "menu.previousCategory"));
    out.push_back(inject("view.menu.nextCategory", "menu.nextCategory"));
  }
  out.push_back({text::text("view.menu.repeat"), "", [this, weak] {
                   if (!stale(weak.lock())) game_.menuDriver.repeatSelection();
                 }});
  out.push_back({text::text("view.silenceSpeech"), "", [] { speech::speechManager().cancel(); }});
  // Both are needed: a menu marked to return but with no previous one gets the cancel label
  // instead of "back".
  bool returns = menu->returnToPrevious && menu->previousMenu;
  // During a game the button is there even for a menu that cannot be cancelled, since the same
  // action serves the options.
  if (menu->canCancel || returns || game_.gameActive)
    out.push_back(inject(returns ? "view.menu.back" : "view.menu.cancelOrOptions", "system.back"));
  if (comparable(menu->type)) out.push_back(inject("view.menu.compare", "menu.compare"));
  if (game_.wearMenuApplies()) out.push_back(inject("view.menu.wear", "explore.equipment"));
  if (menu->type == MenuType::Inventory) out.push_back(inject("view.menu.drop", "menu.drop"));
  if (menu->type == MenuType::CharacterSkillSpend) {
    out.push_back(inject("view.menu.addSkillPoint", "explore.skillPointUp"));
    out.push_back(inject("view.menu.removeSkillPoint", "explore.skillPointDown"));
  }
  if (menu->type == MenuType::BrowseHighScores)
    out.push_back({text::text("view.menu.copyScore"), "", [this, weak] {
                     if (!stale(weak.lock())) game_.copySelectedScore();
                   }});
  out.push_back(inject("view.menu.describe", "menu.examine"));
  if (game_.testToolsEnabled)
    out.push_back({text::text("view.testingConsole"), "", [this] { openConsole(); }});
  return out;
}

void GameInterface::openConsole() {
  game::Game& g = game_;
  // The flow captures the game and not the interface, so it does not depend on this object still
  // being there.
  g.startFlow(g.runBlocking([&g] { return g.doConsole(); }));
}

}  // namespace ui
