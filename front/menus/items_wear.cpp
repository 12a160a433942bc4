// Wearing straight from a list (the floor's, the pack's, a shop's): who
// could take the item, and putting it on that hero; and comparing an item
// with what the heroes have on.
#include <algorithm>

#include "actors/actor.h"
#include "actors/player.h"
#include "core/flow.h"
#include "game/exploration.h"
#include "game/game.h"
#include "items/argument_records.h"
#include "items/inventory.h"
#include "items/item.h"
#include "items/party_items.h"
#include "items/shop_face.h"
#include "items/wear_advice.h"
#include "menus/character_menus.h"
#include "menus/items_menus.h"
#include "menus/menu.h"
#include "menus/menu_controller.h"
#include "speech/speech_manager.h"
#include "text/text.h"

namespace menus {
namespace {

using HeroPtr = std::shared_ptr<actors::Actor>;

// Every way back to a list after a wear goes through here. The verdicts are written anew because a
// change of gear can alter them, and changed has the list spoken again. A list with no rows is
// still made the active menu, but closed.
void backToList(MenuController& c, const std::shared_ptr<Menu>& list) {
  labelWithVerdicts(c, *list);
  list->active = !list->items.empty();
  list->changed = true;
  c.game.setActiveMenu(list);
}

// Matches by address, not by name, so two items of the same name keep separate rows. Gives -1 when
// no row carries this very item.
int32_t rowIndexOf(const Menu& list, const items::Item& item) {
  for (size_t i = 0; i < list.items.size(); ++i)
    if (list.items[i].element.get<items::Item>().get() == &item) return static_cast<int32_t>(i);
  return -1;
}

// Tries the party's own cell first, then the inner cells of its room, and stops at the first
// ground that gives the item up. False means no floor, no player, or no such item on those cells.
bool takeFromGround(MenuController& c, const items::Item& item) {
  auto floor = game::partyFloor(c.game);
  if (!floor || !c.game.player) return false;
  dungeon::Point here = c.game.player->position;
  std::vector<dungeon::Point> cells = {here};
  if (auto room = game::roomAt(*floor, here))
    for (dungeon::Point p : game::interiorCells(*room)) cells.push_back(p);
  for (dungeon::Point p : cells)
    if (auto ground = floor->ground(p); ground && ground->remove(item)) return true;
  return false;
}

// The inventory's rows for its category again, on the same item when it
// is still listed, else at the same place.
void rebuildInventory(MenuController& c, Menu& list, const items::ItemPtr& kept) {
  // Read before the rows are replaced, as it is the fallback place when kept is gone.
  int32_t index = list.selection();
  // A category index outside the list has no item type to filter by, so the old rows stay as they
  // are.
  if (list.categoryId < 0 || list.categoryId >= static_cast<int32_t>(list.categoryList.size())) return;
  auto type = static_cast<ItemType>(list.categoryList[static_cast<size_t>(list.categoryId)].id);
  std::vector<MenuItem> rows;
  for (const auto& i : itemsInCategory(c, type)) {
    MenuItem row;
    row.name = i->name();
    row.id = static_cast<int32_t>(rows.size());
    row.element = MenuPayload::object(i);
    rows.push_back(std::move(row));
  }
  list.items = std::move(rows);
  int32_t same = kept ? rowIndexOf(list, *kept) : -1;
  if (same >= 0) {
    list.setSelection(same);
  } else if (!list.items.empty()) {
    // Clamped because setSelection wraps: with old index 4 and four rows left, the clamp gives 3,
    // the last row, where a bare setSelection(4) would jump to row 0.
    list.setSelection(std::clamp<int32_t>(index, 0, static_cast<int32_t>(list.items.size()) - 1));
  }
}

// Puts the item on the chosen hero and then settles the list it came from. The hero must accept
// the item before anything leaves the floor, and the list is put right last, once it is known what
// came off.
void wear(MenuController& c, const std::shared_ptr<Menu>& list, const items::ItemPtr& item,
          const items::WearOption& option) {
  game::Game& g = c.game;
  if (!g.player || !option.hero || !option.part) return;
  bool fromFloor = list->type == MenuType::PickUp;
  // Asked once, before the hero's gear changes, and used again below to decide where displaced
  // items go.
  bool packFull = fromFloor && packFullFor(c, *item);
  // A full pack stops a floor item only when the option replaces nothing. A swap may go on, since
  // what comes off is then laid on the floor.
  if (fromFloor && packFull && !option.replaces) {
    g.say("menus.pickUp.packFull", {{"item", item->name()}});
    return backToList(c, list);
  }
  // Holds the selected item so that rebuildInventory can find its row again after the rows are
  // made anew.
  items::ItemPtr kept = list->getSelectionObject().get<items::Item>();
  items::EquipResult result = option.hero->equipOn(item, option.part);
  if (!result.equipped) {
    speech::speechManager().speak(result.reason);
    // The refused item stays on the floor, its row with it, and in no pack.
    if (fromFloor) items::playerItemRemove(*item);
    return backToList(c, list);
  }
  // Only a worn item is lifted from the ground; the refusal above returns before this, leaving the
  // item where it lay.
  if (fromFloor) takeFromGround(c, *item);
  item->inUse = true;
  g.say(item->type == ItemType::Weapon ? "explore.wear.wields" : "explore.wear.wears",
        {{"name", items::heroFirstName(*option.hero)}, {"item", item->name()}});
  auto heroes = g.player->activeHeroes();
  for (const auto& displaced : result.removedItemList) {
    if (!displaced) continue;
    displaced->inUse = false;
    // With the pack full, a displaced item trades places with the new one: out of the pack, onto
    // the party's cell, and into this list as a fresh row.
    if (fromFloor && packFull) {
      items::playerItemRemove(*displaced);
      if (auto floor = game::partyFloor(g)) floor->ground(g.player->position)->add(displaced);
      MenuItem row;
      row.name = displaced->name();
      int32_t nextId = 0;
      // One above the highest id in use, so the new row clashes with none: ids 0, 1, 2 give 3.
      // Removing the worn item's row below then numbers the rows by position again.
      for (const auto& r : list->items) nextId = std::max(nextId, r.id + 1);
      row.id = nextId;
      row.element = MenuPayload::object(displaced);
      list->addSelection(std::move(row));
      g.say("explore.wear.leftOnFloor", {{"item", displaced->name()}});
    } else {
      speech::speechManager().speak(items::toPackLine(*displaced, heroes));
    }
  }
  if (fromFloor) {
    if (int32_t index = rowIndexOf(*list, *item); index >= 0) list->removeSelection(index);
    // Wearing from the floor skips the pick-up list's own select step, so an item that acts on
    // being picked up is set off here, with the wearer as both user and target.
    if (item->activatesOnPickUp) {
      items::ItemActivationAttributes a;
      a.user = option.hero;
      a.target = option.hero;
      a.currentDungeon = game::partyFloor(g);
      item->activate(a);
    }
    g.tutorialPrompt("pack");
  } else if (list->type == MenuType::Inventory) {
    rebuildInventory(c, *list, kept);
  }
  backToList(c, list);
}

std::string payQuestion(int32_t price, const items::Item& item) {
  return text::text("menus.shop.payToWear", {{"gold", price}, {"item", item.name()}});
}

// Asks for the price, then buys and equips. The list, item and option are taken by value because
// the flow is suspended at the question, after the code that started it has returned; c and shop
// are not owned and must outlive it.
core::Task<void> payAndWear(MenuController& c, std::shared_ptr<Menu> list, items::ShopFace* shop, items::ItemPtr item,
                            items::WearOption option) {
  game::Game& g = c.game;
  // Shares ownership of the game, so that g still refers to a living object when the answer
  // arrives.
  auto keep = g.shared_from_this();
  int32_t price = items::shopUnitPrice(*shop, *item);
  std::string question = payQuestion(price, *item);
  std::optional<bool> yes = co_await g.dialogs.yesNo(question);
  // A question closed without an answer counts as a no: nothing is bought and the list comes back.
  if (!yes || !*yes) {
    g.say("menus.cancelled");
    backToList(c, list);
    co_return;
  }
  c.sounds.play("Coins", std::nullopt);
  for (const auto& line : items::buyAndEquip(*g.player, *shop, item, option)) speech::speechManager().speak(line);
  if (int32_t index = rowIndexOf(*list, *item); index >= 0) list->removeSelection(index);
  // The shop labels its rows with its own function, so this flow ends without backToList and
  // repeats its last steps below.
  if (c.shopRowLabel) {
    items::labelWithVerdicts(*list, g.player->activeHeroes(), c.shopRowLabel);
  }
  // The shop's hook runs before the list is made active again; a list without rows is then set
  // closed.
  if (shop->items().empty() && c.shopEmptied) c.shopEmptied();
  list->active = !list->items.empty();
  list->changed = true;
  g.setActiveMenu(list);
}

}  // namespace

// True only for an open floor, pack or shop-buying list, outside battle and outside drop mode.
bool onWearableList(MenuController& c) {
  game::Game& g = c.game;
  auto menu = g.activeMenu();
  if (!menu || !menu->active || g.battleActive() || g.menuState == MenuState::InDropMode) return false;
  return menu->type == MenuType::PickUp || menu->type == MenuType::Inventory || menu->type == MenuType::ShopBuy;
}

// Offers one row for each way the item could be worn, in the order rankWearOptions gives. Items
// that are not gear, are already in use or suit nobody end in a spoken line and open no menu.
void wearMenu(MenuController& c) {
  game::Game& g = c.game;
  std::shared_ptr<Menu> list = g.activeMenu();
  auto item = list ? list->getSelectionObject().get<items::Item>() : nullptr;
  if (!item || !g.player) return;
  bool gear = item->type == ItemType::Weapon || item->type == ItemType::Clothing;
  if (!gear) return g.say("explore.wear.notWearable", {{"item", item->name()}});
  if (item->inUse) {
    HeroPtr who = item->getEquippedBy(g.player.get());
    return g.say("explore.wear.inUse", {{"name", who ? items::heroFirstName(*who) : std::string()}, {"item", item->name()}});
  }
  std::vector<items::WearOption> options = items::rankWearOptions(*item, g.player->activeHeroes());
  if (options.empty()) return g.say("explore.wear.noOne", {{"item", item->name()}});
  // Stays null for the floor and the pack; the row actions below use that to choose between paying
  // and simply wearing.
  items::ShopFace* shop = list->type == MenuType::ShopBuy && c.shopOfList ? c.shopOfList() : nullptr;
  if (list->type == MenuType::ShopBuy) {
    if (!shop) return;
    int32_t price = items::shopUnitPrice(*shop, *item);
    if (g.player->gold() < price) {
      g.say("menus.shop.cannotAfford");
      g.say("menus.shop.goldNeeded", {{"gold", g.player->gold()}, {"needed", price}});
    }
  }
  g.say("explore.wear.prompt", {{"item", item->name()}});
  std::vector<MenuItem> rows;
  // Rows and actions are filled in step, so a row's id is the index of its action: the first row
  // has id 0 and runs menuActions[0]. Old actions must go first or the ids would point at them.
  g.explore.menuActions.clear();
  for (const auto& option : options) {
    MenuItem row;
    row.name = items::wearAdvicePhrase(option, *item);
    row.id = static_cast<int32_t>(rows.size());
    rows.push_back(std::move(row));
    // Runs after this function has returned, so list, item and option are captured as copies.
    g.explore.menuActions.push_back([&c, list, item, option, shop] {
      // Paying waits for an answer, so it runs as a flow that holds the input; plain wearing
      // finishes at once.
      if (shop) return c.blocking([&c, list, shop, item, option] { return payAndWear(c, list, shop, item, option); });
      wear(c, list, item, option);
    });
  }
  openOver(c, list, std::make_shared<Menu>(std::move(rows), MenuType::ContextMenu));
}

// Each row carries the item itself, and its id says whom to compare with: 0 for all, otherwise the
// hero's actor id. This relies on no hero having id 0.
void compareMenu(MenuController& c) {
  game::Game& g = c.game;
  auto list = g.activeMenu();
  auto item = list ? list->getSelectionObject().get<items::Item>() : nullptr;
  if (!item || !g.player) return;
  g.say("explore.compare.prompt");
  std::vector<MenuItem> rows;
  MenuItem all;
  all.name = text::text("explore.compare.allCharacters");
  all.id = 0;
  all.element = MenuPayload::object(item);
  rows.push_back(std::move(all));
  for (const auto& h : g.player->hero) {
    if (!h || h->dead) continue;
    MenuItem row;
    row.name = h->name();
    row.id = h->id;
    row.element = MenuPayload::object(item);
    rows.push_back(std::move(row));
  }
  openOver(c, list, std::make_shared<Menu>(std::move(rows), MenuType::CompareCharacter));
}

// Reads the ids set by compareMenu. Comparing with everyone runs directly, while a single hero's
// comparison is a flow and goes through blocking, with item captured to keep it alive.
void selectCompareRow(MenuController& c) {
  auto menu = c.game.activeMenu();
  auto item = menu ? menu->getSelectionObject().get<items::Item>() : nullptr;
  if (!item) return;
  int32_t code = menu->getSelectionId();
  if (code == 0) return item->compareToAllEquipped();
  c.blocking([item, code]() -> core::Task<void> { return item->compareToAllEquippedFor(code); });
}

}  // namespace menus
