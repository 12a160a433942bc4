// Buying, selling and identifying at a floor's shop: the count asked for a
// stack, the confirmation of part of one, the gold and the rows kept true.
#include <algorithm>
#include <utility>

#include "actors/actor.h"
#include "actors/player.h"
#include "dungeon/shop.h"
#include "game/game.h"
#include "items/blanks.h"
#include "items/inventory.h"
#include "items/party_items.h"
#include "items/wear_advice.h"
#include "menus/menu_controller.h"
#include "menus/shop_menus.h"
#include "speech/speech_manager.h"
#include "text/text.h"

namespace menus {
namespace {

// A shop's question is open: the list's own handlers wait meanwhile, and
// the flag goes down however the question ends.
class QuestionOpen {
 public:
  // The earlier value is kept rather than assumed false, so a question opened while the flag is
  // already up leaves it up afterwards.
  explicit QuestionOpen(game::Game& g) : g_(g), was_(g.inLoadMenu) { g_.inLoadMenu = true; }
  ~QuestionOpen() { g_.inLoadMenu = was_; }
  // A second copy would put the flag back when it died, perhaps with the question still open, so
  // the guard cannot be copied.
  QuestionOpen(const QuestionOpen&) = delete;
  QuestionOpen& operator=(const QuestionOpen&) = delete;

 private:
  game::Game& g_;
  bool was_;
};

// Matches the row by the item it points to, not by name or id, so two items with the same label
// stay distinct. Gives -1 when the list has no row for it, which callers must test before
// indexing.
int32_t rowOf(const Menu& menu, const items::ItemPtr& item) {
  for (size_t i = 0; i < menu.items.size(); ++i)
    if (menu.items[i].element.get<items::Item>() == item) return static_cast<int32_t>(i);
  return -1;
}

// Rewrites the label in place, so the row keeps its position and id. The changed mark tells the
// menu's users that the text is new.
void relabel(Menu& menu, const items::ItemPtr& item, std::string label) {
  int32_t i = rowOf(menu, item);
  if (i < 0) return;
  menu.items[static_cast<size_t>(i)].name = std::move(label);
  menu.changed = true;
}

// Back to the menu the list was opened from.
void closeList(game::Game& g, const std::shared_ptr<Menu>& menu) {
  // The list goes inactive even when no menu lies behind it; in that case no other menu is made
  // active.
  menu->active = false;
  std::shared_ptr<Menu> previous = menu->previousMenu;
  if (!previous) return;
  previous->active = true;
  previous->changed = true;
  g.setActiveMenu(previous);
}

// Removes the row and closes the list in one step. Buying and selling do these separately, because
// they have lines to speak between the two.
void removeRow(game::Game& g, const std::shared_ptr<Menu>& menu, const items::ItemPtr& item) {
  int32_t i = rowOf(*menu, item);
  if (i < 0) return;
  menu->removeSelection(i);
  if (menu->items.empty()) closeList(g, menu);
}

void leaveParty(actors::Player& player, const items::Item& item) {
  // The flows know only that the party holds the item, not which hero has it, so each hero's
  // inventory is told to drop it.
  for (const auto& hero : player.hero)
    if (hero && hero->inv) hero->inv->remove(item);
}

void joinParty(actors::Player& player, const items::ItemPtr& item) {
  if (items::playerItemAdd(player, item)) return;
  // Paid for: ammunition the quiver would refuse goes into the pack.
  if (auto pack = items::packOf(player)) pack->add(item);
}

// The count for a stack: 1 for a single item; nothing when the player
// cancelled or gave 0 or less ("menus.cancelled" spoken).
core::Task<std::optional<int32_t>> askCount(game::Game& g, const items::Item& item, const char* prompt,
                                            int32_t unitPrice) {
  // A stack of one is treated like a single item: no question is asked and nothing is spoken.
  if (!item.stackable || item.inStack <= 1) co_return 1;
  TextEntryOptions ask;
  ask.numeric = true;
  ask.prompt = text::text(prompt, {{"stack", item.inStack}, {"price", unitPrice}});
  ask.count = CountOptions{static_cast<double>(item.inStack), std::nullopt};
  TextEntryResult answer;
  {
    // The guard lives in the coroutine's frame, so the flag stays up for the whole wait. The block
    // ends before the answer is examined, so the flag is already restored when the cancelled line
    // is spoken.
    QuestionOpen open(g);
    answer = co_await g.dialogs.textEntry(ask);
  }
  if (answer.result != DialogResult::None) {
    g.say("menus.cancelled");
    co_return std::nullopt;
  }
  std::optional<int32_t> typed = typedCount(answer.text);
  // Text that is no number counts as 1, while a typed 0 is kept and cancels below.
  int32_t count = typed.value_or(1);
  if (count <= 0) {
    g.say("menus.cancelled");
    co_return std::nullopt;
  }
  // Asking for more than there is means the whole stack: 50 typed for a stack of 12 gives 12,
  // which the callers then trade without a confirmation.
  co_return std::min(count, item.inStack);
}

// True only for an explicit yes; a question that ends without an answer counts as no.
core::Task<bool> confirmed(game::Game& g, std::string question) {
  QuestionOpen open(g);
  std::optional<bool> yes = co_await g.dialogs.yesNo(std::move(question));
  co_return yes && *yes;
}

}  // namespace

core::Task<void> buyFlow(MenuController* c, std::shared_ptr<Menu> menu, items::ItemPtr item) {
  game::Game& g = c->game;
  // A pointer of its own keeps this shop alive through the waits below, and the trade stays with
  // it even if the current shop changes meanwhile.
  std::shared_ptr<dungeon::Shop> shop = g.currentShop;
  if (!shop || !g.player) co_return;
  actors::Player& player = *g.player;
  // A row whose good has left the shop buys nothing.
  if (std::find(shop->stock.begin(), shop->stock.end(), item) == shop->stock.end()) co_return;
  std::optional<int32_t> count = co_await askCount(g, *item, "menus.shop.buyHowMany", shop->unitBuyPrice(*item));
  if (!count) co_return;
  const bool stack = item->stackable && item->inStack > 1;
  // Taking 5 of 20 is a part; 20 of 20, or a single item, is a whole and goes without the second
  // question.
  const bool part = stack && *count < item->inStack;
  const int32_t price = shop->buyPrice(*item, item->stackable ? *count : 1);
  if (part) {
    std::string question =
        text::text("menus.shop.buyConfirm", {{"count", *count}, {"item", item->name()}, {"gold", price}});
    bool yes = co_await confirmed(g, std::move(question));
    if (!yes) co_return;
  }
  // Checked before anything has moved, so refusing leaves gold, stock and rows as they were. Gold
  // equal to the price is enough.
  if (player.gold() < price) {
    g.say("menus.shop.cannotAfford");
    g.say("menus.shop.goldNeeded", {{"gold", player.gold()}, {"needed", price}});
    co_return;
  }
  // There is no wait from here to the end, so the payment, the hand-over and the row change happen
  // without another flow running between them.
  player.setGold(player.gold() - price);
  std::string line;
  if (part) {
    // The clone carries the bought count to the party, while the original stays in the stock and
    // in its row with the rest: 5 bought from 20 leaves 15. A part is smaller than the stack, so
    // at least one remains.
    items::ItemPtr bought = item->clone();
    bought->inStack = *count;
    item->inStack -= *count;
    joinParty(player, bought);
    // Must follow the subtraction, since the row is worded from the item as it now stands.
    relabel(*menu, item, items::wearVerdict(*item, player.hero, shop->buyRow(*item)));
    line = text::text("menus.shop.bought", {{"item", bought->name()}});
  } else {
    shop->stock.erase(std::remove(shop->stock.begin(), shop->stock.end(), item), shop->stock.end());
    line = text::text(stack ? "menus.shop.boughtStack" : "menus.shop.bought", {{"item", item->name()}});
    joinParty(player, item);
  }
  c->sounds.play("Coins", std::nullopt);
  speech::SpeakOptions now;
  now.interrupt = true;
  speech::speechManager().speak(dungeon::withGoldRemaining(line, player.gold()), now);
  if (!part) {
    int32_t i = rowOf(*menu, item);
    if (i >= 0) menu->removeSelection(i);
  }
  // An empty stock is handled before an empty list, because a sold-out shop has its own lines and,
  // in town, leads back to the square instead of to the previous menu.
  if (shop->stock.empty()) {
    g.say("menus.shop.soldOut", {{"shop", shop->name}});
    g.say("menus.shop.countingMoney", {{"keeper", keeperFirstName(*shop)}});
    if (g.inTown()) {
      g.resumeTownSquare();
      g.inputDisabled = true;
    } else {
      closeList(g, menu);
    }
  } else if (menu->items.empty()) {
    closeList(g, menu);
  }
}

core::Task<void> sellFlow(MenuController* c, std::shared_ptr<Menu> menu, items::ItemPtr item) {
  game::Game& g = c->game;
  std::shared_ptr<dungeon::Shop> shop = g.currentShop;
  if (!shop || !g.player) co_return;
  actors::Player& player = *g.player;
  // A row whose item the party no longer holds (or now wears) sells nothing.
  if (!items::partyHolds(player, *item) || !dungeon::isSellable(*item)) co_return;
  const std::string keeper = keeperFirstName(*shop);
  // Answered before the count is asked, so the player is not questioned about goods the keeper
  // will refuse.
  if (!shop->wants(*item)) {
    g.say("menus.shop.notWanted", {{"keeper", keeper}, {"item", item->name()}});
    co_return;
  }
  std::optional<int32_t> count = co_await askCount(g, *item, "menus.shop.sellHowMany", shop->unitSellPrice(*item));
  if (!count) co_return;
  const bool part = item->stackable && item->inStack > 1 && *count < item->inStack;
  const int32_t price = shop->sellPrice(*item, item->stackable ? *count : 1);
  if (part) {
    std::string question =
        text::text("menus.shop.sellConfirm", {{"count", *count}, {"item", item->name()}, {"gold", price}});
    bool yes = co_await confirmed(g, std::move(question));
    if (!yes) co_return;
  }
  // The limit is tested against the gold given so far, without this price. With a threshold of 500
  // and 490 given, a sale for 100 still goes through and brings the total to 590; the next one is
  // refused.
  if (shop->goldGiven >= shop->goldGivenThreshold) {
    g.say("menus.shop.notBuying", {{"keeper", shop->shopKeeper ? shop->shopKeeper->name() : keeper}});
    co_return;
  }
  player.setGold(player.gold() + price);
  shop->goldGiven += price;
  std::string line;
  if (part) {
    item->inStack -= *count;
    relabel(*menu, item, items::wearVerdict(*item, player.hero, shop->sellRow(*item)));
    line = text::text("menus.shop.soldSome", {{"count", *count}, {"gold", price}});
  } else {
    // Worded while the party still holds the item, before it is taken out of the inventories.
    line = text::text("menus.shop.sold", {{"item", item->name()}, {"gold", price}});
    leaveParty(player, *item);
    int32_t i = rowOf(*menu, item);
    if (i >= 0) menu->removeSelection(i);
  }
  c->sounds.play("Coins", std::nullopt);
  speech::speechManager().speak(dungeon::withGoldNow(line, player.gold()));
  // A part sale keeps its row, so only a whole sale can empty the list. The closing line is spoken
  // before the previous menu returns.
  if (menu->items.empty()) {
    g.say("menus.shop.nothingElseToSell");
    closeList(g, menu);
  }
}

core::Task<void> identifyFlow(MenuController* c, std::shared_ptr<Menu> menu, items::ItemPtr item) {
  game::Game& g = c->game;
  std::shared_ptr<dungeon::Shop> shop = g.currentShop;
  if (!shop || !g.player) co_return;
  actors::Player& player = *g.player;
  if (!items::partyHolds(player, *item) || item->identified()) co_return;
  // The fee depends on the shop alone, so a stack costs the same as one item. A markup of 1.33 on
  // the cost of 20 gives 26.6, charged as 26.
  const int32_t fee = identifyFee(*shop);
  if (player.gold() < fee) {
    g.say("menus.shop.cannotAffordIdentify");
    co_return;
  }
  player.setGold(player.gold() - fee);
  c->sounds.play("Coins", std::nullopt);
  // Set before the name and description are read below, so that both are taken from the identified
  // item.
  item->setIdentified(true);
  const char* key = item->stackable && item->inStack > 1 ? "menus.shop.identifiedStack" : "menus.shop.identified";
  speech::speechManager().speak(dungeon::withGoldRemaining(text::text(key, {{"item", item->name()}}), player.gold()));
  speech::speechManager().speak(item->describe());
  removeRow(g, menu, item);
  g.markMenuChanged();
}

}  // namespace menus
