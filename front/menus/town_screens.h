#pragma once
// The town's screens over the square: the general store and the tavern,
// each a list modal of raw key names with its own busy flag, and the
// town's entry and closing steps.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/enums.h"
#include "core/task.h"
#include "items/item.h"
#include "items/wear_advice.h"
#include "menus/modal_stack.h"
#include "menus/town_square.h"
#include "menus/view_controller.h"

namespace dungeon {
class Quest;
class Shop;
class TownInfo;
}  // namespace dungeon
namespace game {
class Game;
}

namespace menus {

class MenuController;

// ------------------------------------------------------------ the store
enum class ShopMode { None, Buy, Sell, Identify };

class ShopScreen : public ViewController, public ModalView, public std::enable_shared_from_this<ShopScreen> {
 public:
  struct Row {
    std::string name;
    items::ItemPtr item;
  };
  ShopScreen(game::Game& game, std::shared_ptr<dungeon::Shop> shop);

  std::shared_ptr<dungeon::Shop> shop;
  ShopMode mode = ShopMode::None;
  std::vector<Row> rows;
  int32_t index = 0;
  int32_t button = 0;  // 0 buy, 1 sell, 2 identify, 3 exit
  bool inList = false;
  std::optional<std::vector<items::WearOption>> wearers;
  int32_t wearer = 0;

  core::Task<void> show();
  bool shown() const { return shown_; }
  bool busy() const { return busy_; }
  std::string buyRow(const items::Item& item) const;
  std::string sellRow(const items::Item& item) const;
  int32_t identifyCost() const;
  void buttonBuy();
  void buttonSell();
  core::Task<void> buttonIdentify();
  // A count up to maximum: nothing when cancelled or 0 or less; a blank
  // or unreadable answer is the whole maximum.
  core::Task<std::optional<int32_t>> askQuantity(std::string prompt, int32_t maximum);
  core::Task<void> enterBuy();
  core::Task<void> enterSell();
  core::Task<void> enterIdentify();
  core::Task<void> chooseWearer();
  void stopChoosingWearer();
  core::Task<void> payAndWear();
  void closeShop();

  void onKey(ModalKeyEvent& event) override;
  void onClose() override { shown_ = false; }
  ModalView* view() override { return this; }
  std::string title() override;
  std::vector<ModalRow> items() override;
  std::vector<ModalRow> actions() override;
  std::optional<int32_t> selectedIndex() override;

 private:
  void reselect(bool remove);
  void backToButtons();
  void speakRow();
  void speakButton();
  void runBusy(std::function<core::Task<void>()> flow);
  core::Task<void> busyFlow(std::function<core::Task<void>()> flow);
  core::Task<void> welcome();
  void listKey(ModalKeyEvent& event);
  void wearerKey(ModalKeyEvent& event);
  void refresh();

  game::Game& game_;
  std::function<void(bool)> close_;
  ModalControls controls_;
  bool busy_ = false;
  bool shown_ = false;
};

core::Task<void> showStore(game::Game& game, std::shared_ptr<dungeon::Shop> shop);

// ------------------------------------------------------------ the tavern
// Generates a kill quest on a floor of a branch, avoiding the kinds given;
// the floors' populations fill it; unset, no notice is made.
using NoticeMaker = std::function<std::shared_ptr<dungeon::Quest>(int32_t floor, std::optional<int32_t> branch,
                                                                  const std::vector<MonsterType>& avoid)>;
NoticeMaker& tavernNoticeMaker();
// Withdraws a notice (its room gives up what the quest put there).
using NoticeWithdrawer = std::function<void(const std::shared_ptr<dungeon::Quest>&)>;
NoticeWithdrawer& tavernNoticeWithdrawer();

inline constexpr int32_t TOWN_LEVEL = 2;
inline constexpr int32_t MAX_NOTICE_FLOOR = 22;

// Looks for quests: the notices' range from the deepest floor, posting
// new ones when needed, then each unaccepted notice offered.
core::Task<void> getQuest(game::Game& game, std::shared_ptr<dungeon::TownInfo> town,
                          std::function<std::optional<int32_t>(int32_t)> branchAt);
core::Task<void> showTavern(game::Game& game, std::shared_ptr<dungeon::TownInfo> town,
                            std::function<std::optional<int32_t>(int32_t)> branchAt);

// ------------------------------------------------------------ entry
// The town entry: the gate battle on the first visit, else the arrival
// and the square until it closes.
void doTownMenu(MenuController& c);
// After the square closed with its leave state.
void mainTownForm_FormClosing(MenuController& c, const std::shared_ptr<TownSquare>& square, TownLeaveState state);
// A new town record for the square: initialized, with a general store.
std::shared_ptr<dungeon::TownInfo> initializeTown();

}  // namespace menus
