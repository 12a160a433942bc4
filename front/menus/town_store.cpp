// The town's general store: four buttons, then the goods, the party's
// items or the unidentified ones as a list, and choosing who wears a good.
#include <algorithm>
#include <utility>

#include "actors/actor.h"
#include "actors/job.h"
#include "actors/player.h"
#include "audio/sound_engine.h"
#include "core/flow.h"
#include "dungeon/shop.h"
#include "game/game.h"
#include "items/blanks.h"
#include "items/inventory.h"
#include "items/party_items.h"
#include "items/shop_face.h"
#include "menus/busy_flow.h"
#include "menus/shop_menus.h"
#include "menus/town_screens.h"
#include "speech/speech_manager.h"
#include "text/text.h"

namespace menus {
namespace {

// This count and the exit index must agree with the keys array in speakButton, with the branches
// in onKey and with the order of the button rows in items().
constexpr int32_t kButtons = 4;
constexpr int32_t kExitButton = 3;

speech::SpeechManager& speech() { return speech::speechManager(); }
core::Task<void> sayAndWait(std::string line) { co_await speech().speakAndWait(std::move(line)); }

// The pack is the fallback for when playerItemAdd returns false.
void joinParty(actors::Player& player, const items::ItemPtr& item) {
  if (items::playerItemAdd(player, item)) return;
  if (auto pack = items::packOf(player)) pack->add(item);
}

// The seller is not tracked, so each hero's inventory is asked to remove the item. Empty hero
// slots and heroes without an inventory are passed over.
void leaveParty(actors::Player& player, const items::Item& item) {
  for (const auto& hero : player.hero)
    if (hero && hero->inv) hero->inv->remove(item);
}

bool isWearable(const items::Item& item) {
  return item.type == ItemType::Weapon || item.type == ItemType::Clothing || item.type == ItemType::Armor;
}

}  // namespace

ShopScreen::ShopScreen(game::Game& game, std::shared_ptr<dungeon::Shop> s) : shop(std::move(s)), game_(game) {}

// The shop supplies the row's text and wearVerdict judges the item against the party. Without a
// player it is given an empty party.
std::string ShopScreen::buyRow(const items::Item& item) const {
  return items::wearVerdict(item, game_.player ? game_.player->hero : items::Heroes{}, shop->buyRow(item));
}

std::string ShopScreen::sellRow(const items::Item& item) const {
  return items::wearVerdict(item, game_.player ? game_.player->hero : items::Heroes{}, shop->sellRow(item));
}

int32_t ShopScreen::identifyCost() const { return identifyFee(*shop); }

core::Task<void> showStore(game::Game& game, std::shared_ptr<dungeon::Shop> shop) {
  if (!shop) co_return;
  auto screen = std::make_shared<ShopScreen>(game, std::move(shop));
  co_await screen->show();
}

core::Task<void> ShopScreen::show() {
  auto self = shared_from_this();
  shown_ = true;
  // The task is kept and awaited last. Awaiting it here would hold the welcome back until the
  // store had closed.
  core::Task<bool> showing = openModal<bool>(
      [self](std::function<void(bool)> close, ModalControls controls) -> std::shared_ptr<ViewController> {
        self->close_ = std::move(close);
        self->controls_ = std::move(controls);
        return self;
      },
      false);
  runBusy([self] { return self->welcome(); });
  co_await showing;
}

// Runs as a busy flow, so keys pressed during the greeting skip lines instead of moving the
// selection. The first button is spoken only after all of it.
core::Task<void> ShopScreen::welcome() {
  auto self = shared_from_this();
  if (!game_.player) co_return;
  actors::Player& player = *game_.player;
  {
    std::string spoken = text::text("town.shop.welcome", {{"shop", shop->name}});
    co_await sayAndWait(std::move(spoken));
  }
  const std::string keeper = keeperFirstName(*shop);
  // Only the front hero is compared with the keeper, and an empty party or an empty front slot
  // skips the remark.
  if (shop->shopKeeper && !player.hero.empty() && player.hero.front() &&
      !keeperAllied(*player.hero.front(), *shop->shopKeeper))
    game_.say("town.shop.glares", {{"keeper", keeper}});
  if (anyThief(player)) game_.say("town.shop.watched", {{"keeper", keeper}});
  {
    std::string spoken = text::text("town.shop.carrying", {{"gold", player.gold()}});
    co_await sayAndWait(std::move(spoken));
  }
  button = 0;
  speakButton();
}

void ShopScreen::runBusy(std::function<core::Task<void>()> flow) {
  if (busy_) return;
  game_.startFlow(busyFlow(std::move(flow)));
}

core::Task<void> ShopScreen::busyFlow(std::function<core::Task<void>()> flow) {
  // The refresh callback captures a bare this, so it is valid only while the screen lives; the
  // shared pointer is passed along with it.
  return runWhileBusy(shared_from_this(), busy_, [this] { refresh(); }, std::move(flow));
}

void ShopScreen::refresh() {
  if (shown_ && controls_.refresh) controls_.refresh();
}

void ShopScreen::speakButton() {
  // Indexed by button without a bounds check. The wrap in onKey keeps button between 0 and 3, so a
  // new button needs an entry here as well as a larger kButtons.
  static const char* keys[] = {"town.shop.buttons.buy", "town.shop.buttons.sell", "town.shop.buttons.identify",
                               "town.shop.buttons.exit"};
  speech().speak(text::text(keys[button]), speech::SpeakOptions::withoutHistory());
}

void ShopScreen::speakRow() {
  // While a wearer is being chosen two selections are in force: index still names the good and
  // wearer the ranked option. Both are checked before the phrase is built.
  if (wearers) {
    if (wearer >= 0 && wearer < static_cast<int32_t>(wearers->size()) && index < static_cast<int32_t>(rows.size()))
      speech().speak(items::wearAdvicePhrase((*wearers)[static_cast<size_t>(wearer)], *rows[static_cast<size_t>(index)].item),
                     speech::SpeakOptions::withoutHistory());
    return;
  }
  if (index >= 0 && index < static_cast<int32_t>(rows.size()))
    speech().speak(rows[static_cast<size_t>(index)].name, speech::SpeakOptions::withoutHistory());
}

// Drops all list state at once, wearers included, because onKey and items() test wearers before
// anything else. The button index is kept, so the player lands on the action they had opened.
void ShopScreen::backToButtons() {
  inList = false;
  mode = ShopMode::None;
  rows.clear();
  wearers.reset();
  index = 0;
  speakButton();
  refresh();
}

void ShopScreen::closeShop() {
  speech().cancel();
  game_.say("menus.shop.leave", {{"shop", shop->name}});
  if (close_) close_(true);
}

// Rows hold shared pointers to the goods beside their text, so a row's item stays valid even after
// it leaves the stock. Null stock entries get no row.
void ShopScreen::buttonBuy() {
  if (shop->stock.empty()) {
    game_.say("town.shop.nothingForSale", {{"shop", shop->name}});
    return;
  }
  rows.clear();
  for (const items::ItemPtr& item : shop->stock)
    if (item) rows.push_back({buyRow(*item), item});
  // The list state is set before the flow starts, so a redraw during the spoken gold line already
  // shows the goods.
  mode = ShopMode::Buy;
  inList = true;
  index = 0;
  auto self = shared_from_this();
  runBusy([self]() -> core::Task<void> {
    {
      std::string spoken = text::text("town.shop.carrying", {{"gold", self->game_.player->gold()}});
      co_await sayAndWait(std::move(spoken));
    }
    self->speakRow();
  });
}

void ShopScreen::buttonSell() {
  if (!game_.player) return;
  items::ItemList offered = sellableItems(*game_.player, *shop);
  // One wanted item is enough to open the list. Unwanted but sellable items are listed too, and
  // enterSell refuses them one by one.
  if (std::none_of(offered.begin(), offered.end(), [&](const auto& item) { return shop->wants(*item); })) {
    game_.say("town.shop.nothingToSell");
    return;
  }
  rows.clear();
  for (const items::ItemPtr& item : offered) rows.push_back({sellRow(*item), item});
  mode = ShopMode::Sell;
  inList = true;
  index = 0;
  speakRow();
  refresh();
}

core::Task<void> ShopScreen::buttonIdentify() {
  if (!game_.player) co_return;
  rows.clear();
  // These rows carry only the wear verdict, with no shop price, since the fee is the same for
  // every item and is spoken once when the list opens.
  for (const items::ItemPtr& item : items::playerInventory(*game_.player).items)
    if (item && !item->identified()) rows.push_back(Row{items::wearVerdict(*item, game_.player->hero), item});
  if (rows.empty()) {
    game_.say("menus.shop.nothingToIdentify");
    co_return;
  }
  mode = ShopMode::Identify;
  inList = true;
  index = 0;
  {
    std::string spoken = text::text(
        "menus.shop.identifyCost",
        {{"keeper", shop->shopKeeper ? shop->shopKeeper->name() : std::string()}, {"cost", identifyCost()}});
    co_await sayAndWait(std::move(spoken));
  }
  speakRow();
}

core::Task<std::optional<int32_t>> ShopScreen::askQuantity(std::string prompt, int32_t maximum) {
  TextEntryOptions ask;
  ask.numeric = true;
  ask.prompt = std::move(prompt);
  ask.count = CountOptions{static_cast<double>(maximum), std::nullopt};
  TextEntryResult answer = co_await game_.dialogs.textEntry(ask);
  // None is the outcome for an answered entry; any other result counts as cancelling.
  if (answer.result != DialogResult::None) {
    game_.say("menus.cancelled");
    co_return std::nullopt;
  }
  // The store reads an empty or unreadable answer as the whole stack.
  int32_t count = typedCount(answer.text).value_or(maximum);
  if (count <= 0) {
    game_.say("menus.cancelled");
    co_return std::nullopt;
  }
  // For a stack of 12, a typed 5 gives 5, a typed 30 is cut to 12, a blank answer gives 12, and 0
  // has already been turned away as cancelled.
  co_return std::min(count, maximum);
}

// Brings the selection back into range after a change. With three rows and index 2, removing that
// row leaves two and index becomes 1; removing the only row returns to the buttons. The newly
// selected row is not spoken here.
void ShopScreen::reselect(bool remove) {
  if (remove && index >= 0 && index < static_cast<int32_t>(rows.size()))
    rows.erase(rows.begin() + index);
  if (rows.empty()) return backToButtons();
  index = std::clamp(index, 0, static_cast<int32_t>(rows.size()) - 1);
  refresh();
}

core::Task<void> ShopScreen::enterBuy() {
  auto self = shared_from_this();
  if (!game_.player || index >= static_cast<int32_t>(rows.size())) co_return;
  actors::Player& player = *game_.player;
  // A copy of the shared pointer, so the item outlives its removal from the rows and the stock
  // further down.
  items::ItemPtr item = rows[static_cast<size_t>(index)].item;
  // A good no longer on the shelf is not sold twice.
  if (std::find(shop->stock.begin(), shop->stock.end(), item) == shop->stock.end()) co_return reselect(true);
  int32_t count = 1;
  const bool stack = item->stackable && item->inStack > 1;
  if (stack) {
    std::string prompt =
        text::text("menus.shop.buyHowMany", {{"stack", item->inStack}, {"price", shop->unitBuyPrice(*item)}});
    auto asked = co_await askQuantity(std::move(prompt), item->inStack);
    if (!asked) co_return;
    count = *asked;
  }
  // Only part of a stack needs a confirmation and a split. Taking the whole stack goes the same
  // way as buying a single item.
  const bool part = stack && count < item->inStack;
  const int32_t price = shop->buyPrice(*item, item->stackable ? count : 1);
  if (part) {
    std::string question =
        text::text("menus.shop.buyConfirm", {{"count", count}, {"item", item->name()}, {"gold", price}});
    std::optional<bool> yes = co_await game_.dialogs.yesNo(std::move(question));
    if (!yes || !*yes) co_return;
  }
  // Checked after the dialogs, once the count and so the price are known. Nothing has changed
  // hands before this point, so every earlier return leaves gold and stock as they were.
  if (player.gold() < price) {
    game_.say("menus.shop.cannotAfford");
    {
      std::string spoken = text::text("menus.shop.goldNeeded", {{"gold", player.gold()}, {"needed", price}});
      co_await sayAndWait(std::move(spoken));
    }
    co_return;
  }
  player.setGold(player.gold() - price);
  std::string line;
  if (part) {
    // Splitting needs a second item object: buying 3 of 10 gives the party a clone with 3 and
    // leaves the shelf's own item with 7. The row stays, with its text rebuilt for the smaller
    // stack.
    items::ItemPtr bought = item->clone();
    bought->inStack = count;
    item->inStack -= count;
    joinParty(player, bought);
    rows[static_cast<size_t>(index)].name = buyRow(*item);
    line = text::text("menus.shop.bought", {{"item", bought->name()}});
  } else {
    shop->stock.erase(std::remove(shop->stock.begin(), shop->stock.end(), item), shop->stock.end());
    // The line is composed before joinParty, so it names the item as it stood on the shelf.
    line = text::text(stack ? "menus.shop.boughtStack" : "menus.shop.bought", {{"item", item->name()}});
    joinParty(player, item);
  }
  audio::soundEngine().play("Coins");
  speech::SpeakOptions now;
  now.interrupt = true;
  co_await speech().speakAndWait(dungeon::withGoldRemaining(line, player.gold()), now);
  if (!part) reselect(true);
  if (shop->stock.empty()) {
    game_.say("menus.shop.soldOut", {{"shop", shop->name}});
    {
      std::string spoken = text::text("menus.shop.countingMoney", {{"keeper", keeperFirstName(*shop)}});
      co_await sayAndWait(std::move(spoken));
    }
    // When the last row went, reselect has already returned to the buttons. The test keeps that
    // from happening, and the button from being spoken, a second time.
    if (inList) backToButtons();
  }
}

core::Task<void> ShopScreen::enterSell() {
  auto self = shared_from_this();
  if (!game_.player || index >= static_cast<int32_t>(rows.size())) co_return;
  actors::Player& player = *game_.player;
  items::ItemPtr item = rows[static_cast<size_t>(index)].item;
  // The row list was made earlier, so the item is checked against the party again. One no longer
  // held or no longer sellable loses its row without a sale.
  if (!items::partyHolds(player, *item) || !dungeon::isSellable(*item)) co_return reselect(true);
  // An unwanted item keeps its row, unlike a stale one, because nothing about the party's holdings
  // has changed.
  if (!shop->wants(*item)) {
    game_.say("menus.shop.notWanted", {{"keeper", keeperFirstName(*shop)}, {"item", item->name()}});
    co_return;
  }
  int32_t count = 1;
  const bool stack = item->stackable && item->inStack > 1;
  if (stack) {
    std::string prompt =
        text::text("menus.shop.sellHowMany", {{"stack", item->inStack}, {"price", shop->unitSellPrice(*item)}});
    auto asked = co_await askQuantity(std::move(prompt), item->inStack);
    if (!asked) co_return;
    count = *asked;
  }
  const bool part = stack && count < item->inStack;
  const int32_t price = shop->sellPrice(*item, item->stackable ? count : 1);
  if (part) {
    std::string question =
        text::text("menus.shop.sellConfirm", {{"count", count}, {"item", item->name()}, {"gold", price}});
    std::optional<bool> yes = co_await game_.dialogs.yesNo(std::move(question));
    if (!yes || !*yes) co_return;
  }
  // The store buys without a limit of gold given.
  player.setGold(player.gold() + price);
  // The shop keeps a running total of what it has paid out; it does not limit the sale.
  shop->goldGiven += price;
  std::string line;
  // Records whether the row must go. Selling 2 of 5 leaves 3, so the row is renamed and kept;
  // selling all 5, or an item that is not a stack, removes the item from the party and then its
  // row.
  bool emptied = !part;
  if (stack) {
    item->inStack -= count;
    line = text::text("menus.shop.soldSome", {{"count", count}, {"gold", price}});
    if (item->inStack <= 0) {
      leaveParty(player, *item);
      emptied = true;
    } else {
      rows[static_cast<size_t>(index)].name = sellRow(*item);
    }
  } else {
    line = text::text("menus.shop.sold", {{"item", item->name()}, {"gold", price}});
    leaveParty(player, *item);
  }
  audio::soundEngine().play("Coins");
  co_await sayAndWait(dungeon::withGoldNow(line, player.gold()));
  // The row is erased here instead of through reselect(true), so that the line about nothing being
  // left comes before the return to the buttons. reselect(false) then only puts the index back in
  // range.
  if (emptied) {
    rows.erase(rows.begin() + index);
    if (rows.empty()) {
      game_.say("menus.shop.nothingElseToSell");
      backToButtons();
      co_return;
    }
    reselect(false);
  }
}

core::Task<void> ShopScreen::enterIdentify() {
  auto self = shared_from_this();
  if (!game_.player || index >= static_cast<int32_t>(rows.size())) co_return;
  actors::Player& player = *game_.player;
  items::ItemPtr item = rows[static_cast<size_t>(index)].item;
  if (!items::partyHolds(player, *item) || item->identified()) co_return reselect(true);
  const int32_t fee = identifyCost();
  if (player.gold() < fee) {
    game_.say("menus.shop.cannotAffordIdentify");
    co_return;
  }
  player.setGold(player.gold() - fee);
  audio::soundEngine().play("Coins");
  // Set before the name and description are read, so both are taken from the identified item.
  item->setIdentified(true);
  const char* key = item->stackable && item->inStack > 1 ? "menus.shop.identifiedStack" : "menus.shop.identified";
  {
    std::string spoken = dungeon::withGoldRemaining(text::text(key, {{"item", item->name()}}), player.gold());
    co_await sayAndWait(std::move(spoken));
  }
  co_await sayAndWait(item->describe());
  // An identified item no longer belongs in this list, so its row goes; after the last one the
  // buttons return.
  reselect(true);
}

// Each check ends the flow with its own message, and the list of goods stays open. Nothing is paid
// here: this only prepares the ranked options that payAndWear uses.
core::Task<void> ShopScreen::chooseWearer() {
  auto self = shared_from_this();
  if (!game_.player || index >= static_cast<int32_t>(rows.size())) co_return;
  items::ItemPtr item = rows[static_cast<size_t>(index)].item;
  if (!isWearable(*item)) {
    game_.say("explore.wear.notWearable", {{"item", item->name()}});
    co_return;
  }
  std::vector<items::WearOption> options = items::rankWearOptions(*item, game_.player->hero);
  if (options.empty()) {
    game_.say("explore.wear.noOne", {{"item", item->name()}});
    co_return;
  }
  const int32_t unit = shop->unitBuyPrice(*item);
  if (game_.player->gold() < unit) {
    game_.say("menus.shop.cannotAfford");
    {
      std::string spoken = text::text("menus.shop.goldNeeded", {{"gold", game_.player->gold()}, {"needed", unit}});
      co_await sayAndWait(std::move(spoken));
    }
    co_return;
  }
  {
    std::string spoken = text::text("explore.wear.prompt", {{"item", item->name()}});
    co_await sayAndWait(std::move(spoken));
  }
  // Assigned only after the prompt has been spoken. From here on onKey, items() and selectedIndex
  // work on the wearers, while rows and index still mark the good in question.
  wearers = std::move(options);
  wearer = 0;
  speakRow();
}

// Only the wearer list is dropped; mode, rows and index stay, so the player is back on the same
// good.
void ShopScreen::stopChoosingWearer() {
  wearers.reset();
  game_.say("menus.cancelled");
  speakRow();
  refresh();
}

core::Task<void> ShopScreen::payAndWear() {
  auto self = shared_from_this();
  if (!wearers || !game_.player || index >= static_cast<int32_t>(rows.size())) co_return;
  items::ItemPtr item = rows[static_cast<size_t>(index)].item;
  // Copied out of wearers, so the choice does not depend on that list during the waits that
  // follow.
  items::WearOption option = (*wearers)[static_cast<size_t>(wearer)];
  std::string question =
      text::text("menus.shop.payToWear", {{"gold", shop->unitBuyPrice(*item)}, {"item", item->name()}});
  std::optional<bool> yes = co_await game_.dialogs.yesNo(std::move(question));
  if (!yes || !*yes) {
    game_.say("menus.cancelled");
    // Declining ends the choice of wearer as well, and the good's own row is spoken again.
    wearers.reset();
    speakRow();
    co_return;
  }
  audio::soundEngine().play("Coins");
  for (const std::string& line : items::buyAndEquip(*game_.player, *shop, item, option)) co_await sayAndWait(line);
  wearers.reset();
  rows.erase(rows.begin() + index);
  // The purchase changes what a hero wears, so the verdict in every other row may have changed too
  // and each is rebuilt.
  for (Row& row : rows) row.name = buyRow(*row.item);
  if (shop->stock.empty()) {
    game_.say("menus.shop.soldOut", {{"shop", shop->name}});
    {
      std::string spoken = text::text("menus.shop.countingMoney", {{"keeper", keeperFirstName(*shop)}});
      co_await sayAndWait(std::move(spoken));
    }
  }
  reselect(false);
}

// The order of the tests matters. Busy comes first so that no key acts during a flow, and wearers
// comes before inList because inList stays true while a wearer is chosen.
void ShopScreen::onKey(ModalKeyEvent& event) {
  if (skipWhileBusy(busy_, event)) return;
  if (wearers) return wearerKey(event);
  if (inList) return listKey(event);
  const std::string& key = event.key;
  auto move = [&](int32_t by) {
    event.preventDefault();
    speech().cancel();
    // Wraps both ways: from button 0, a step of -1 gives 3, the exit button.
    button = ((button + by) % kButtons + kButtons) % kButtons;
    speakButton();
    refresh();
  };
  auto self = shared_from_this();
  if (key == "Tab") return move(event.shift ? -1 : 1);
  if (key == "Down" || key == "Right") return move(1);
  if (key == "Up" || key == "Left") return move(-1);
  if (key == "Escape" || ((key == "Enter" || key == "Space") && button == kExitButton)) {
    event.preventDefault();
    return closeShop();
  }
  if (key == "Enter" || key == "Space") {
    event.preventDefault();
    // buttonBuy and buttonSell are plain calls that set up the list themselves, buttonBuy starting
    // its own busy flow. buttonIdentify is a coroutine and has to be run as one.
    if (button == 0) return buttonBuy();
    if (button == 1) return buttonSell();
    return runBusy([self] { return self->buttonIdentify(); });
  }
}

void ShopScreen::listKey(ModalKeyEvent& event) {
  const std::string& key = event.key;
  const auto count = static_cast<int32_t>(rows.size());
  auto go = [&](int32_t to) {
    event.preventDefault();
    speech().cancel();
    // Lists stop at their ends instead of wrapping as the buttons do. The inner max keeps the
    // upper bound from being -1 with no rows, which std::clamp does not allow.
    index = std::clamp(to, 0, std::max(0, count - 1));
    speakRow();
    refresh();
  };
  auto self = shared_from_this();
  if (key == "Up") return go(index - 1);
  if (key == "Down") return go(index + 1);
  if (key == "Home") return go(0);
  if (key == "End") return go(count - 1);
  // The keys below act on the selected item, so they need a valid row.
  if (index >= count) return;
  items::ItemPtr item = rows[static_cast<size_t>(index)].item;
  if (key == "X") {
    event.preventDefault();
    speech().cancel();
    return speech().speak(item->describe());
  }
  if (key == "C") {
    event.preventDefault();
    return item->compareToAllEquipped();
  }
  // Offered only while buying, since chooseWearer and payAndWear work with the shop's buying
  // price.
  if (key == "E" && mode == ShopMode::Buy) {
    event.preventDefault();
    return runBusy([self] { return self->chooseWearer(); });
  }
  if (key == "Escape") {
    event.preventDefault();
    return runBusy([self]() -> core::Task<void> {
      co_await sayAndWait(text::text("menus.cancelled"));
      self->backToButtons();
    });
  }
  if (key == "Enter") {
    event.preventDefault();
    return runBusy([self]() -> core::Task<void> {
      // The pause is part of the busy flow, so a second Enter pressed during it skips speech
      // instead of starting a second deal.
      co_await core::sleep(200);
      if (self->mode == ShopMode::Buy) co_await self->enterBuy();
      else if (self->mode == ShopMode::Sell) co_await self->enterSell();
      else if (self->mode == ShopMode::Identify) co_await self->enterIdentify();
    });
  }
}

// Moves only wearer and leaves index alone. Escape steps back to the goods, not to the four
// buttons.
void ShopScreen::wearerKey(ModalKeyEvent& event) {
  const std::string& key = event.key;
  const auto count = static_cast<int32_t>(wearers->size());
  auto go = [&](int32_t to) {
    event.preventDefault();
    speech().cancel();
    wearer = std::clamp(to, 0, std::max(0, count - 1));
    speakRow();
    refresh();
  };
  auto self = shared_from_this();
  if (key == "Up") return go(wearer - 1);
  if (key == "Down") return go(wearer + 1);
  if (key == "Home") return go(0);
  if (key == "End") return go(count - 1);
  if (key == "Enter" || key == "Space") {
    event.preventDefault();
    return runBusy([self] { return self->payAndWear(); });
  }
  if (key == "Escape") {
    event.preventDefault();
    return stopChoosingWearer();
  }
}

std::string ShopScreen::title() { return shop->name; }

// Must follow the same order of cases as items(), or the marked row would not be the one the keys
// act on.
std::optional<int32_t> ShopScreen::selectedIndex() {
  if (wearers) return wearer;
  return inList ? index : button;
}

std::vector<ModalRow> ShopScreen::items() {
  std::vector<ModalRow> out;
  std::weak_ptr<ShopScreen> weak = weak_from_this();
  auto rowOf = [&](std::string label, std::function<void(ShopScreen&)> act) {
    ModalRow row;
    row.label = std::move(label);
    row.disabled = busy_;
    // The row holds only a weak pointer, so it does not keep a closed screen alive, and busy is
    // tested at activation because it may have changed since the row was built.
    row.activate = [weak, act] {
      if (auto self = weak.lock(); self && !self->busy_) act(*self);
    };
    out.push_back(std::move(row));
  };
  if (wearers) {
    for (size_t i = 0; i < wearers->size(); ++i)
      rowOf(items::wearAdvicePhrase((*wearers)[i], *rows[static_cast<size_t>(index)].item), [i](ShopScreen& s) {
        s.wearer = static_cast<int32_t>(i);
        auto keep = s.shared_from_this();
        s.runBusy([keep] { return keep->payAndWear(); });
      });
  } else if (inList) {
    for (size_t i = 0; i < rows.size(); ++i)
      rowOf(rows[i].name, [i](ShopScreen& s) {
        // Selects the row and then replays Enter through onKey, so activating a row and pressing
        // the key follow the same path, checks and pause included.
        s.index = static_cast<int32_t>(i);
        ModalKeyEvent enter;
        enter.key = "Enter";
        s.onKey(enter);
      });
  } else {
    rowOf(text::text("town.shop.items.buy"), [](ShopScreen& s) { s.buttonBuy(); });
    rowOf(text::text("town.shop.items.sell"), [](ShopScreen& s) { s.buttonSell(); });
    rowOf(text::text("town.shop.items.identify", {{"cost", identifyCost()}}), [](ShopScreen& s) {
      auto keep = s.shared_from_this();
      s.runBusy([keep] { return keep->buttonIdentify(); });
    });
    rowOf(text::text("town.shop.items.leave"), [](ShopScreen& s) { s.closeShop(); });
  }
  return out;
}

std::vector<ModalRow> ShopScreen::actions() {
  std::vector<ModalRow> out;
  std::weak_ptr<ShopScreen> weak = weak_from_this();
  // Each action replays a key, so it obeys the same rules as the keyboard: while the screen is
  // busy, activating one skips the current line.
  auto key = [&](std::string label, const char* name) {
    ModalRow row;
    row.label = std::move(label);
    row.activate = [weak, name] {
      if (auto self = weak.lock()) {
        ModalKeyEvent event;
        event.key = name;
        self->onKey(event);
      }
    };
    out.push_back(std::move(row));
  };
  // Escape appears under both lists with a different label, because it leads from the wearers to
  // the goods and from the goods to the buttons.
  if (wearers) {
    key(text::text("town.shop.backToItems"), "Escape");
  } else if (inList) {
    key(text::text("town.shop.describeItem"), "X");
    key(text::text("town.shop.compareItem"), "C");
    if (mode == ShopMode::Buy) key(text::text("view.menu.wear"), "E");
    key(text::text("town.shop.backToActions"), "Escape");
  }
  ModalRow silence;
  silence.label = text::text("town.silenceSpeech");
  silence.activate = [] { speech::speechManager().cancel(); };
  out.push_back(std::move(silence));
  return out;
}

}  // namespace menus
