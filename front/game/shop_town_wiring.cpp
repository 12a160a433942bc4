// The seams of the floors' shops and of the town.
#include <memory>

#include "actors/player.h"
#include "dungeon/dungeon.h"
#include "dungeon/room.h"
#include "dungeon/shop.h"
#include "game/exploration.h"
#include "game/game.h"
#include "game/title_wiring.h"
#include "menus/menu_controller.h"
#include "menus/shop_menus.h"
#include "menus/town_screens.h"
#include "menus/town_square.h"

namespace game {
namespace {

// Null when there is no floor, no player, no room at the party's position, or a room that isn't
// marked as a shop, even if it has a shop set.
std::shared_ptr<dungeon::Shop> shopWhereThePartyStands(Game& g) {
  auto floor = partyFloor(g);
  auto room = floor && g.player ? roomAt(*floor, g.player->position) : nullptr;
  return room && room->isShop ? room->shop : nullptr;
}

}  // namespace

void wireShopsAndTown(Game& g) {
  g.doShop.fill([&g] {
    auto shop = shopWhereThePartyStands(g);
    if (!shop || !g.menus) return;
    // A shop with nothing left says it is closed and opens no menu, so the hooks below are left as
    // they were.
    if (shop->stock.empty()) {
      g.say("explore.shop.closed", {{"shop", shop->name}});
      return;
    }
    // Paying to wear from the buy list goes through the shop the party
    // trades with, its rows labelled as the buy list labels them.
    g.menus->shopOfList = [&g]() -> items::ShopFace* { return g.currentShop.get(); };
    // The hooks look up currentShop each time they are called and not the shop found above, so
    // each must cope with there being none.
    g.menus->shopRowLabel = [&g](const items::Item& item) {
      return g.currentShop ? g.currentShop->buyRow(item) : std::string();
    };
    g.menus->shopEmptied = [&g] {
      if (!g.currentShop) return;
      g.say("menus.shop.soldOut", {{"shop", g.currentShop->name}});
      g.say("menus.shop.countingMoney", {{"keeper", menus::keeperFirstName(*g.currentShop)}});
    };
    menus::mainShopMenu(*g.menus, shop);
  });

  using menus::TownSquare;
  // inTown returns a reference to state held by TownSquare itself, which is why the same call can
  // be read here and assigned below, with no need of the game.
  g.inTown.fill([] { return TownSquare::inTown(); });
  g.setInTown.fill([](bool in) { TownSquare::inTown() = in; });
  g.closeTownScreen.fill([] {
    if (auto square = TownSquare::current()) {
      // The leave state is cleared first, so that close already finds None.
      square->state = menus::TownLeaveState::None;
      square->close();
    }
  });
  g.suspendTownSquare.fill([] {
    if (auto square = TownSquare::current()) square->suspend();
  });
  g.resumeTownSquare.fill([] {
    if (auto square = TownSquare::current()) square->resume();
  });
  g.doTownMenu.fill([&g] {
    if (g.menus) menus::doTownMenu(*g.menus);
  });
  g.openTown.fill([&g](TownEntered from) {
    // Set before the menu opens, so the menu can tell where the party came from, and set even when
    // there are no menus.
    g.townEntered = from;
    if (g.menus) menus::doTownMenu(*g.menus);
  });
}

}  // namespace game
