/*
 * Lets the menus' navigation rules read and drive the game through an interface instead of the
 * game class. Each method passes straight on to a field, method or seam of the game and keeps no
 * copy, so a change of menu, state or input is seen at the next call. Setting the input flag here
 * writes the game's own flag.
 */
#include "game/game_menus.h"

#include <utility>

#include "game/game.h"

namespace game {
namespace {

class GameMenus : public menus::MenuContext {
 public:
  explicit GameMenus(Game& g) : g_(g) {}

  menus::MenuDriver& driver() override { return g_.menuDriver; }
  void setActiveMenu(std::shared_ptr<menus::Menu> menu) override { g_.setActiveMenu(std::move(menu)); }
  MenuState menuState() const override { return g_.menuState; }
  bool inputDisabled() const override { return g_.inputDisabled; }
  void setInputDisabled(bool disabled) override { g_.inputDisabled = disabled; }
  // Asks pressed and not repeat, so a key held down does not act again through auto-repeat.
  bool actionPressed(std::string_view action) const override { return g_.pressed(action); }
  bool runActive() const override { return g_.gameActive; }
  bool inTown() const override { return g_.inTown(); }
  std::string currentShopName() const override { return g_.currentShopName(); }
  void suspendTownSquare() override { g_.suspendTownSquare(); }
  void resumeTownSquare() override { g_.resumeTownSquare(); }
  void openMainMenu() override { g_.openMainMenu(); }
  void openOptionsMenu(std::shared_ptr<menus::Menu> from) override { g_.openOptionsMenu(std::move(from)); }
  void hardModeKey(Direction direction) override { g_.hardModeKey(direction); }
  std::string aimCycle(int32_t step) override { return g_.aimCycle(step); }
  void changeCategory(menus::Menu& menu, bool previous) override { g_.changeCategory(menu, previous); }
  void moveParty(Direction direction) override { g_.moveKey(direction); }
  void doMenus() override { g_.doMenus(); }
  void skillPointKey(bool up) override { g_.skillPointKey(up); }

 private:
  Game& g_;
};

}  // namespace

// The result refers to the game, which must outlive it.
std::unique_ptr<menus::MenuContext> menuContextOf(Game& game) { return std::make_unique<GameMenus>(game); }

}  // namespace game
