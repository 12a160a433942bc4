#pragma once
// What the navigation rules need of the game that owns the menus: its menu
// driver and menu state, whether its input is on, the keys of this step,
// whether a run is on and the party is in town, and the menus and flows of
// other subsystems that some keys open. The game implements it.
#include <memory>
#include <string>
#include <string_view>

#include "core/enums.h"
#include "menus/menu.h"
#include "menus/menu_driver.h"

namespace menus {

class MenuContext {
 public:
  virtual ~MenuContext() = default;

  virtual MenuDriver& driver() = 0;
  // Makes menu the active one and publishes it to the modules that read
  // the active menu; never fills its previous menu.
  virtual void setActiveMenu(std::shared_ptr<Menu> menu) = 0;
  virtual MenuState menuState() const = 0;
  virtual bool inputDisabled() const = 0;
  virtual void setInputDisabled(bool disabled) = 0;
  // Whether the action of that id is pressed in this step.
  virtual bool actionPressed(std::string_view action) const = 0;
  virtual bool runActive() const = 0;
  virtual bool inTown() const = 0;
  virtual std::string currentShopName() const = 0;
  virtual void suspendTownSquare() = 0;
  virtual void resumeTownSquare() = 0;

  // Filled by the subsystems that own these menus and flows.
  virtual void openMainMenu() = 0;
  // The options menu, opened over from (kept as its previous menu).
  virtual void openOptionsMenu(std::shared_ptr<Menu> from) = 0;
  // West or East on the new-game menu: the hard-mode choice.
  virtual void hardModeKey(Direction direction) = 0;
  // The encounter's aim moved one target back (-1) or on (+1): its text.
  virtual std::string aimCycle(int32_t step) = 0;
  // A category key on a menu with categories, after the rules stepped its
  // category where they do: the handler of the menu's type.
  virtual void changeCategory(Menu& menu, bool previous) = 0;
  // A direction key with no menu open walks the party.
  virtual void moveParty(Direction direction) = 0;
  // Runs the handler of the active menu's type on its selection.
  virtual void doMenus() = 0;
  // Raises (up) or lowers the selected skill of a skill-point menu.
  virtual void skillPointKey(bool up) = 0;
};

}  // namespace menus
