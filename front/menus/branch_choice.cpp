/*
 * Offers branches in a menu that cannot be cancelled, and on a choice runs the offer's callback
 * before going down, so the branch is recorded first.
 */
#include "menus/branch_choice.h"

#include "game/exploration.h"
#include "game/game.h"
#include "menus/character_menus.h"
#include "menus/menu_controller.h"
#include "text/text.h"

namespace menus {

// An empty list opens no menu, which matters because the player could not cancel out of it.
void choosePathMenu(MenuController& c, std::vector<BranchOffer> branches) {
  if (branches.empty()) return;
  auto menu = Menu::fromList(
      branches,
      [](const BranchOffer& b) {
        return b.rumour.empty() ? b.name
                                : text::text("explore.branch.withRumour", {{"branch", b.name}, {"rumour", b.rumour}});
      },
      MenuType::ChooseBranch);
  menu->canCancel = false;
  menu->returnToPrevious = false;
  openMenu(c, menu);
}

void selectBranch(MenuController& c) {
  std::shared_ptr<Menu> menu = c.game.activeMenu();
  auto branch = menu->getSelectionObject().get<BranchOffer>();
  if (!branch) return;
  // An offer without a callback still closes the menu and goes down.
  if (branch->choose) branch->choose();
  menu->active = false;
  game::goDown(c.game);
}

}  // namespace menus
