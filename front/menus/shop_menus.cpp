// The main shop menu of a floor's shop, with its welcome, and the three
// lists it opens.
#include <algorithm>
#include <cmath>
#include <utility>

#include "actors/actor.h"
#include "actors/job.h"
#include "actors/player.h"
#include "core/numbers.h"
#include "dungeon/shop.h"
#include "game/game.h"
#include "items/blanks.h"
#include "items/party_items.h"
#include "items/wear_advice.h"
#include "menus/menu_controller.h"
#include "menus/shop_menus.h"
#include "menus/title_menus.h"
#include "speech/speech_manager.h"
#include "text/text.h"

namespace menus {
namespace {

// These values are the row ids that shopMain switches on. They do not set the order of the rows:
// the menu lists identify before exit, although their values are 3 and 2.
enum ShopCode : int32_t { kBuy = 0, kSell = 1, kExit = 2, kIdentify = 3 };

// The item travels in the row's payload, and the select handlers get it back from there, not from
// the id.
MenuItem itemRow(const items::ItemPtr& item, std::string label, int32_t id) {
  MenuItem row;
  row.id = id;
  row.name = std::move(label);
  row.element = MenuPayload::object(item);
  return row;
}

std::shared_ptr<Menu> listMenu(std::vector<MenuItem> rows, MenuType type) {
  auto menu = std::make_shared<Menu>(std::move(rows), type);
  menu->canCancel = true;
  menu->returnToPrevious = true;
  return menu;
}

}  // namespace

// A shop without a keeper gives an empty name rather than failing.
std::string keeperFirstName(const dungeon::Shop& shop) {
  return shop.shopKeeper ? items::trimBlanks(shop.shopKeeper->firstName()) : std::string();
}

// The test goes one way: the hero's list of allies is searched for the keeper's group, but the
// keeper's own list is not consulted.
bool keeperAllied(const actors::Actor& hero, const actors::Actor& keeper) {
  return hero.groupType == keeper.groupType ||
         std::find(hero.allies.begin(), hero.allies.end(), keeper.groupType) != hero.allies.end();
}

// Looks at every job slot of every hero, so a second job counts as much as the first; empty slots
// are skipped.
bool anyThief(const actors::Player& player) {
  for (const auto& hero : player.hero)
    if (hero)
      for (const auto& job : hero->job)
        if (job && job->type == JobType::Thief) return true;
  return false;
}

// The fraction is dropped, not rounded: a product of 37.9 costs 37.
int32_t identifyFee(const dungeon::Shop& shop) { return static_cast<int32_t>(std::trunc(shop.markup * IDENTIFY_COST)); }

std::optional<int32_t> typedCount(const std::string& typed) {
  const std::string s = items::trimBlanks(typed);
  if (s.empty()) return std::nullopt;
  std::optional<double> n = core::parseNumber(s);
  if (!n || std::isnan(*n)) return std::nullopt;
  const double whole = std::trunc(*n);
  // The limits come before the cast, because converting a double outside the range of int32_t is
  // undefined. Infinity ends at the limit too.
  if (whole > 1e9) return 1000000000;
  if (whole < -1e9) return -1000000000;
  return static_cast<int32_t>(whole);
}

// Highest sell price first; the sort is stable, so items of equal price keep their inventory
// order.
items::ItemList sellableItems(const actors::Player& player, const dungeon::Shop& shop) {
  items::ItemList list;
  for (const items::ItemPtr& item : items::playerInventory(player).items)
    if (item && dungeon::isSellable(*item)) list.push_back(item);
  std::stable_sort(list.begin(), list.end(), [&shop](const items::ItemPtr& a, const items::ItemPtr& b) {
    return shop.sellPrice(*a) > shop.sellPrice(*b);
  });
  return list;
}

void mainShopMenu(MenuController& c, std::shared_ptr<dungeon::Shop> shop) {
  game::Game& g = c.game;
  if (!shop || !g.player) return;
  // Set before any menu opens, because shopMain and the trades read the shop from here rather than
  // being handed it.
  g.currentShop = shop;
  g.say("explore.shop.welcome", {{"shop", shop->name}});
  const std::string keeper = keeperFirstName(*shop);
  const auto& heroes = g.player->hero;
  // Only the first hero is weighed for the keeper's unease, whereas the thief check below covers
  // the whole party.
  if (shop->shopKeeper && !heroes.empty() && heroes.front() && !keeperAllied(*heroes.front(), *shop->shopKeeper))
    g.say("explore.shop.keeperUneasy", {{"keeper", keeper}});
  if (anyThief(*g.player)) g.say("explore.shop.keeperWatching", {{"keeper", keeper}});
  g.say("explore.shop.gold", {{"gold", g.player->gold()}});
  std::vector<MenuItem> rows;
  for (auto [code, key] : {std::pair{kBuy, "explore.shop.buy"}, std::pair{kSell, "explore.shop.sell"},
                           std::pair{kIdentify, "explore.shop.identify"}, std::pair{kExit, "explore.shop.exit"}}) {
    MenuItem row;
    row.id = code;
    row.name = text::text(key);
    rows.push_back(std::move(row));
  }
  auto menu = std::make_shared<Menu>(std::move(rows), MenuType::ShopMain);
  menu->canCancel = true;
  menu->returnToPrevious = false;
  // An empty menu takes the place of whatever was active, so the shop menu opens over a blank one
  // and not over the menu from before the shop.
  g.setActiveMenu(std::make_shared<Menu>());
  openTitleMenu(c, menu);
}

// Acts on the chosen row of the main menu. A choice with nothing to list says so and returns with
// the main menu untouched; otherwise the matching list is opened over it.
void shopMain(MenuController& c) {
  game::Game& g = c.game;
  std::shared_ptr<dungeon::Shop> shop = g.currentShop;
  std::shared_ptr<Menu> menu = g.activeMenu();
  if (!shop || !g.player) return;
  const items::Heroes& heroes = g.player->hero;
  switch (menu->getSelectionId()) {
    case kBuy: {
      if (shop->stock.empty()) {
        g.say("explore.shop.nothingForSale", {{"shop", shop->name}});
        return;
      }
      g.say("explore.shop.gold", {{"gold", g.player->gold()}});
      std::vector<MenuItem> rows;
      // The id is the row count before the row is added, so ids stay without gaps when an empty
      // slot is skipped: item, empty, item gives 0 and 1.
      for (const items::ItemPtr& item : shop->stock)
        if (item)
          rows.push_back(itemRow(item, items::wearVerdict(*item, heroes, shop->buyRow(*item)),
                                 static_cast<int32_t>(rows.size())));
      return openTitleMenu(c, listMenu(std::move(rows), MenuType::ShopBuy));
    }
    case kSell: {
      items::ItemList offered = sellableItems(*g.player, *shop);
      // One wanted item is enough to open the list, and it then shows all the sellable ones: with
      // three offered and one wanted, there are three rows. An empty offer also lands here, since
      // none_of is true for an empty range.
      if (std::none_of(offered.begin(), offered.end(), [&](const auto& item) { return shop->wants(*item); })) {
        g.say("explore.shop.nothingToSell");
        return;
      }
      std::vector<MenuItem> rows;
      for (const items::ItemPtr& item : offered)
        rows.push_back(itemRow(item, items::wearVerdict(*item, heroes, shop->sellRow(*item)),
                               static_cast<int32_t>(rows.size())));
      return openTitleMenu(c, listMenu(std::move(rows), MenuType::ShopSell));
    }
    case kIdentify: {
      std::vector<MenuItem> rows;
      // Only unidentified items get a row, and their label has no price part, because the fee does
      // not depend on the item and is said once below.
      for (const items::ItemPtr& item : items::playerInventory(*g.player).items)
        if (item && !item->identified())
          rows.push_back(itemRow(item, items::wearVerdict(*item, heroes), static_cast<int32_t>(rows.size())));
      if (rows.empty()) {
        g.say("menus.shop.nothingToIdentify");
        return;
      }
      g.say("menus.shop.identifyCost",
            {{"keeper", shop->shopKeeper ? shop->shopKeeper->name() : std::string()}, {"cost", identifyFee(*shop)}});
      return openTitleMenu(c, listMenu(std::move(rows), MenuType::ChooseItemToIdentify));
    }
    case kExit:
      g.say("menus.shop.leave", {{"shop", shop->name}});
      menu->active = false;
      // Only the town's store could be left this way in town, and it has
      // screens of its own; kept for a shop menu opened there.
      if (g.inTown()) {
        speech::speechManager().cancel();
        g.resumeTownSquare();
        // Comes after resumeTownSquare, so input ends up off whatever that call leaves it as.
        g.inputDisabled = true;
      }
      return;
    default:
      return;
  }
}

namespace {

// The trade of the selected row's item, run while the menus wait; nothing
// while a trade already asks, or with no item or shop.
void tradeSelected(MenuController& c,
                   core::Task<void> (*flow)(MenuController*, std::shared_ptr<Menu>, items::ItemPtr)) {
  // Shared by buying and selling, which differ only in the flow passed in. The menu and item are
  // captured as shared pointers, so both stay alive while the flow runs, even if the item leaves
  // the stock or the inventory.
  game::Game& g = c.game;
  if (g.inLoadMenu) return;
  std::shared_ptr<Menu> menu = g.activeMenu();
  auto item = menu->getSelectionObject().get<items::Item>();
  if (!item || !g.currentShop) return;
  MenuController* controller = &c;
  c.blocking([controller, menu, item, flow] { return flow(controller, menu, item); });
}

}  // namespace

void shopBuy(MenuController& c) { tradeSelected(c, buyFlow); }

void shopSell(MenuController& c) { tradeSelected(c, sellFlow); }

void chooseItemToIdentify(MenuController& c) {
  game::Game& g = c.game;
  std::shared_ptr<Menu> menu = g.activeMenu();
  auto item = menu->getSelectionObject().get<items::Item>();
  // A row without an item, or no current shop, ends here before the menus are blocked.
  if (!item || !g.currentShop) return;
  MenuController* controller = &c;
  c.blocking([controller, menu, item] { return identifyFlow(controller, menu, item); });
}

}  // namespace menus
