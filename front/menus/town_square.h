#pragma once
// The town square: the campaign's town played on a list modal of raw key
// names, with its destinations (look around, the store, the tavern, the
// two ways out and, while open, the town portal). The store and the tavern
// are screens of their own shown over it. While one of its flows runs the
// square is busy, and every key only skips the current line.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/task.h"
#include "menus/modal_stack.h"
#include "menus/view_controller.h"

namespace dungeon {
class TownInfo;
}
namespace game {
class Game;
}

namespace menus {

enum class TownLeaveState { None, LeavingDown, LeavingUp };

enum class TownButton { LookAround = 0, Store = 1, Tavern = 2, LeaveUp = 3, LeaveDown = 4, Portal = 5 };

class TownSquare : public ViewController, public ModalView, public std::enable_shared_from_this<TownSquare> {
 public:
  explicit TownSquare(game::Game& game);

  std::shared_ptr<dungeon::TownInfo> town;
  TownLeaveState state = TownLeaveState::None;
  int32_t button = 0;
  // The game's Escape in town (the options menu), and the town portal.
  std::function<void()> onEscape;
  std::function<core::Task<void>()> onF1;
  // The dungeon branch covering a floor, when one was chosen.
  std::function<std::optional<int32_t>(int32_t floor)> branchAt;

  // Shows the square until it closes; its leave state.
  core::Task<TownLeaveState> show();
  void suspend();
  void resume();
  bool enabled() const;
  // Closes the square as it stands.
  void close();
  bool busy() const { return busy_; }
  // The destinations shown now, in order.
  std::vector<TownButton> buttons() const;
  void speakButton();
  void leaveDownwards();
  void leaveUpwards();
  core::Task<void> lookAround();
  core::Task<void> visitGeneralStore();
  core::Task<void> visitTavern();

  // The square being shown, and the game's in-town flag.
  static std::shared_ptr<TownSquare>& current();
  static bool& inTown();

  // The controller.
  void onKey(ModalKeyEvent& event) override;
  void onClose() override;
  ModalView* view() override { return this; }
  // The view.
  std::string title() override;
  std::optional<std::string> description() override;
  std::vector<ModalRow> items() override;
  std::vector<ModalRow> actions() override;
  std::optional<int32_t> selectedIndex() override { return button; }
  void focus(int32_t index) override;

 private:
  void act(TownButton which);
  void leave(TownLeaveState how);
  void runBusy(std::function<core::Task<void>()> flow);
  core::Task<void> busyFlow(std::function<core::Task<void>()> flow);

  game::Game& game_;
  std::function<void(TownLeaveState)> close_;
  ModalControls controls_;
  bool busy_ = false;
  bool shown_ = false;
};

// Skips the current line for a key pressed while a screen is busy; the
// Control keys always do. True when the key was taken for that.
bool skipWhileBusy(bool busy, ModalKeyEvent& event);

}  // namespace menus
