// Throwing in battle: the throwable items by category, then a foe or a
// hero to catch it.
#include <algorithm>

#include "actors/actor.h"
#include "actors/job.h"
#include "actors/player.h"
#include "combat/constants.h"
#include "combat/encounter.h"
#include "game/exploration.h"
#include "game/game.h"
#include "items/inventory.h"
#include "items/item.h"
#include "items/party_items.h"
#include "items/potions.h"
#include "menus/battle_menus.h"
#include "menus/menu.h"
#include "menus/menu_controller.h"
#include "speech/speech_manager.h"
#include "text/text.h"

namespace menus {
namespace {

using HeroPtr = std::shared_ptr<actors::Actor>;
// These ids double as positions in the target menu's category list, which is built foes first, so
// they can be stored directly as the menu's categoryId.
constexpr int32_t kToFoes = 0, kToParty = 1;

// Null outside an encounter as well as when no hero is acting, so callers test one pointer for
// both cases.
HeroPtr heroInAction(MenuController& c) { return c.game.encounter ? c.game.encounter->heroInAction : nullptr; }

// The throw menu's categories: the item type each lists, None for all.
std::vector<MenuCategory> throwCategories() {
  // The order matters: throwCategoryChanged uses the menu's categoryId as an index into this list,
  // and entry 0 must stay the unfiltered one because doBattleThrow opens on it.
  return {{static_cast<int32_t>(ItemType::None), text::text("menus.throw.allItems")},
          {static_cast<int32_t>(ItemType::Weapon), text::text("menus.throw.weapons")},
          {static_cast<int32_t>(ItemType::Expendible), text::text("menus.throw.expendibles")}};
}

// Items in use and key items are set aside first, the rest are sorted, then filtered by category.
// Without a player the list is empty.
items::ItemList throwItems(MenuController& c, ItemType category) {
  items::ItemList out;
  if (!c.game.player) return out;
  items::ItemList loose;
  for (const auto& i : items::playerInventory(*c.game.player).items)
    if (i && !i->inUse && !i->keyItem()) loose.push_back(i);
  // Sorting comes before the acting hero's held items are appended, so those stay at the end in
  // their own inventory order.
  loose = items::sortForThrowMenu(loose);
  auto weaponLike = [](const items::Item& i) { return i.type == ItemType::Weapon || i.type == ItemType::ThrowingWeapon; };
  for (const auto& i : loose) {
    // The weapon category covers two item types, the others match exactly. A ThrowingWeapon is
    // thus listed under None and Weapon, but not under Expendible.
    bool fits = category == ItemType::None || (category == ItemType::Weapon ? weaponLike(*i) : i->type == category);
    if (fits) out.push_back(i);
  }
  // The thrower may also let fly with what it holds.
  if (category == ItemType::None)
    if (HeroPtr hero = heroInAction(c); hero && hero->inv)
      for (const auto& i : hero->inv->items)
        if (i && i->inUse) out.push_back(i);
  return out;
}

std::vector<MenuItem> itemRows(const items::ItemList& list) {
  std::vector<MenuItem> rows;
  for (const auto& i : list) {
    MenuItem row;
    row.name = i->name();
    // The id is the row's position, taken before the push: the first row gets 0, the second 1.
    row.id = static_cast<int32_t>(rows.size());
    row.element = MenuPayload::object(i);
    rows.push_back(std::move(row));
  }
  return rows;
}

bool isAlchemist(const actors::Actor& hero) {
  return std::any_of(hero.job.begin(), hero.job.end(),
                     [](const auto& j) { return j && j->type == JobType::Alchemist; });
}

// The item only affects the foes' list and may be null. Without an encounter there are no rows.
std::vector<MenuItem> throwTargets(MenuController& c, bool toParty, const items::Item* item) {
  std::vector<MenuItem> rows;
  auto& e = c.game.encounter;
  HeroPtr thrower = heroInAction(c);
  if (!e) return rows;
  auto heroRow = [&rows](const HeroPtr& h) {
    MenuItem row;
    row.name = h->name();
    row.id = static_cast<int32_t>(rows.size());
    row.element = MenuPayload::object(h, PayloadKind::Actor);
    rows.push_back(std::move(row));
  };
  if (toParty) {
    // The party list leaves out the dead and the thrower, so a hero alone in the party gets an
    // empty list.
    for (const auto& h : e->heroes)
      if (h && !h->dead && h != thrower) heroRow(h);
    return rows;
  }
  rows = e->enemyMenu();
  // A potion thrown by an alchemist may also go to living heroes, the thrower included, listed
  // after the enemies. With three enemies, the first hero's row gets id 3.
  bool potion = item && dynamic_cast<const items::ItemPotion*>(item) != nullptr;
  if (thrower && potion && isAlchemist(*thrower))
    for (const auto& h : e->heroes)
      if (h && !h->dead) heroRow(h);
  return rows;
}

}  // namespace

void doBattleThrow(MenuController& c) {
  game::Game& g = c.game;
  if (!g.player || items::playerInventory(*g.player).items.empty()) return g.say("menus.throw.nothing");
  auto menu = std::make_shared<Menu>(itemRows(throwItems(c, ItemType::None)), MenuType::Throw);
  menu->categoryList = throwCategories();
  menu->categories = static_cast<int32_t>(menu->categoryList.size());
  menu->hasCategories = true;
  menu->categoryId = 0;
  openBattleMenu(c, menu);
}

void throwCategoryChanged(MenuController& c, Menu& menu) {
  // categoryId is checked against the list before it is used as an index.
  if (menu.categoryId < 0 || menu.categoryId >= static_cast<int32_t>(menu.categoryList.size())) return;
  const MenuCategory& category = menu.categoryList[static_cast<size_t>(menu.categoryId)];
  auto list = throwItems(c, static_cast<ItemType>(category.id));
  speech::speechManager().speak(category.name);
  // For an empty category the rows already in the menu are kept, and only the category's name and
  // the empty message are given.
  if (list.empty()) {
    c.game.say("explore.inventory.categoryEmpty");
    return;
  }
  menu.items = itemRows(list);
  // The new list may be shorter than the old one, so the selection goes back to the first row.
  menu.setSelection(0);
  menu.changed = true;
}

void selectThrowItem(MenuController& c) {
  auto menu = c.game.activeMenu();
  HeroPtr hero = heroInAction(c);
  auto item = menu ? menu->getSelectionObject().get<items::Item>() : nullptr;
  // The party must still hold the item at the moment it is chosen, otherwise nothing happens.
  if (!item || !hero || !c.game.player || !items::partyHolds(*c.game.player, *item)) return;
  // The rows of the target menu carry actors, not the item, so the item is kept on the hero for
  // throwTargetCategoryChanged and selectThrowTarget.
  hero->itemToThrow = item;
  auto targets = std::make_shared<Menu>(throwTargets(c, false, item.get()), MenuType::ThrowTarget);
  targets->hasCategories = true;
  targets->categoryList = {{kToFoes, text::text("menus.throw.foes")}, {kToParty, text::text("menus.throw.party")}};
  targets->categories = 2;
  targets->categoryId = kToFoes;
  openBattleMenu(c, targets);
}

// Switches between the two target lists, judging by the rows now shown rather than by categoryId,
// which is overwritten here.
void throwTargetCategoryChanged(MenuController& c, Menu& menu) {
  auto& e = c.game.encounter;
  HeroPtr hero = heroInAction(c);
  if (!e || !hero) return;
  // A list holding anyone who is not a hero is the foes' list.
  bool foesListed = std::any_of(menu.items.begin(), menu.items.end(), [&e](const MenuItem& row) {
    // One non-hero is enough, since an alchemist's potion list mixes enemies with heroes and must
    // still count as the foes' list.
    auto who = row.element.get<actors::Actor>();
    return who && std::find(e->heroes.begin(), e->heroes.end(), who) == e->heroes.end();
  });
  bool toParty = foesListed;
  auto rows = throwTargets(c, toParty, hero->itemToThrow.get());
  // Returning before anything is assigned leaves the current rows and categoryId in place when the
  // other list would be empty.
  if (rows.empty()) return c.game.say("menus.throw.noOneToCatch");
  menu.categoryId = toParty ? kToParty : kToFoes;
  c.game.say(toParty ? "menus.throw.party" : "menus.throw.foes");
  menu.items = std::move(rows);
  menu.setSelection(0);
  menu.changed = true;
}

void selectThrowTarget(MenuController& c) {
  game::Game& g = c.game;
  auto& e = g.encounter;
  auto menu = g.activeMenu();
  HeroPtr hero = heroInAction(c);
  HeroPtr target = menu ? menu->getSelectionObject().get<actors::Actor>() : nullptr;
  // The target is tested again for being dead, since the rows were built earlier than this choice.
  if (!e || !hero || !target || target->dead || !hero->itemToThrow) return;
  // The aim is read while the target menu is still active, because targetLocation may take it from
  // that menu; endTurnWaiting replaces the menu.
  e->throwItem(hero, target, targetLocation(c), g.player, game::partyFloor(c.game));
  if (e->active && e->enemiesPresent()) return endTurnWaiting(c, combat::BASE_THROW_DELAY_PENALTY);
  // Reached when the battle is no longer active or has no enemies left. The active menu is asked
  // for afresh, so the one closed is whichever is open after the throw.
  if (auto open = g.activeMenu()) open->active = false;
}

}  // namespace menus
