// How the menus open a menu they built.
#include "game/game.h"
#include "menus/character_menus.h"
#include "menus/menu_controller.h"

namespace menus {

void openMenu(MenuController& c, const std::shared_ptr<Menu>& menu) {
  std::shared_ptr<Menu> from = c.game.activeMenu();
  // The menu open now is where a return goes; whether Escape may take
  // that way is the menu's returnToPrevious.
  if (from && from != menu && from->active) menu->previousMenu = from;
  menu->active = true;
  menu->changed = true;
  menu->spoken = false;
  c.game.setActiveMenu(menu);
}

void openOver(MenuController& c, const std::shared_ptr<Menu>& list, const std::shared_ptr<Menu>& menu) {
  menu->previousMenu = list;
  menu->returnToPrevious = true;
  menu->canCancel = true;
  menu->active = true;
  menu->changed = true;
  c.game.setActiveMenu(menu);
}

}  // namespace menus
