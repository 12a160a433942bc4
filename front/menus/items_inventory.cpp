// The inventory: its six categories, its rows labelled with the heroes'
// verdicts, and what selecting a row does (use, ammunition, or in touch
// play the item's actions).
#include <algorithm>

#include "actors/actor.h"
#include "actors/player.h"
#include "combat/encounter.h"
#include "game/exploration.h"
#include "game/game.h"
#include "items/inventory.h"
#include "items/item.h"
#include "items/party_items.h"
#include "items/wear_advice.h"
#include "menus/battle_menus.h"
#include "menus/dialog_environment.h"
#include "menus/character_menus.h"
#include "menus/items_menus.h"
#include "menus/menu.h"
#include "menus/menu_controller.h"
#include "speech/speech_manager.h"
#include "text/text.h"

namespace menus {
namespace {

// Runs parallel to inventoryCategoryTypes: categoryList pairs the two by index. A type added there
// needs a name at the same place here, or the loop reads past the end of this array.
const char* kCategoryNames[] = {"explore.inventory.categories.all",       "explore.inventory.categories.weapons",
                                "explore.inventory.categories.clothing",  "explore.inventory.categories.expendibles",
                                "explore.inventory.categories.equipped", "explore.inventory.categories.keyItems"};

std::vector<MenuCategory> categoryList() {
  std::vector<MenuCategory> out;
  const auto& types = inventoryCategoryTypes();
  // The id stored is the item type as a number, which inventoryCategoryChanged casts back to
  // filter the items. It isn't the position in the list; that is what the menu's categoryId holds.
  for (size_t i = 0; i < types.size(); ++i) out.push_back({static_cast<int32_t>(types[i]), text::text(kCategoryNames[i])});
  return out;
}

std::vector<MenuItem> rowsOf(MenuController& c, const items::ItemList& list) {
  std::vector<MenuItem> rows;
  for (const auto& i : list) {
    MenuItem row;
    row.name = verdictLabel(c, i);
    row.id = static_cast<int32_t>(rows.size());
    row.element = MenuPayload::object(i);
    rows.push_back(std::move(row));
  }
  return rows;
}

bool usableWithMenus(const items::Item& item) { return item.activateable && item.hasAdditionalMenus; }

}  // namespace

// None takes the first place, paired with the name for all items. inventoryMenu refers to
// positions 0, 4 and 5 by number, so a change of order here has to be carried over there and to
// the names.
const std::vector<ItemType>& inventoryCategoryTypes() {
  static const std::vector<ItemType> types = {ItemType::None,       ItemType::Weapon,        ItemType::Clothing,
                                              ItemType::Expendible, ItemType::EquippedItems, ItemType::KeyItems};
  return types;
}

bool packFullFor(MenuController& c, const items::Item& item) {
  // Key items are let in however full the pack is, and without a player nothing counts as full.
  if (item.keyItem() || !c.game.player) return false;
  // Asked before the item is added, and the comparison is strict: with 99 items held the answer is
  // still false and one more goes in, with 100 it is true.
  return items::playerInventory(*c.game.player).items.size() > MAXIMUM_INVENTORY_SIZE;
}

items::ItemList itemsInCategory(MenuController& c, ItemType category) {
  if (!c.game.player) return {};
  return items::playerInventory(*c.game.player).inCategory(category);
}

std::string verdictLabel(MenuController& c, const items::ItemPtr& item) {
  // Verdicts need heroes to judge the item, so without a player the label is the bare name.
  if (!c.game.player) return item->name();
  return items::wearVerdict(*item, c.game.player->activeHeroes());
}

void labelWithVerdicts(MenuController& c, Menu& menu) {
  if (c.game.player) items::labelWithVerdicts(menu, c.game.player->activeHeroes());
}

void inventoryMenu(MenuController& c) {
  game::Game& g = c.game;
  const auto& types = inventoryCategoryTypes();
  // The opening category: all, else key items, else what is in use.
  int32_t opening = -1;
  // Positions in inventoryCategoryTypes, tried in order of preference; the first that has items
  // wins. If the list for all is empty but there is a key item, the menu opens at 5, and the items
  // in use at 4 are reached only when both others are empty.
  for (size_t index : {size_t{0}, size_t{5}, size_t{4}}) {
    if (!itemsInCategory(c, types[index]).empty()) {
      opening = static_cast<int32_t>(index);
      break;
    }
  }
  // Nothing in any of the three categories: the message is given and the active menu stays as it
  // was.
  if (opening < 0) return g.say("explore.inventory.empty");
  auto menu = std::make_shared<Menu>(rowsOf(c, itemsInCategory(c, types[static_cast<size_t>(opening)])),
                                     MenuType::Inventory);
  menu->name = text::text("explore.inventory.menu");
  menu->repeatName = true;
  menu->categoryList = categoryList();
  menu->categories = static_cast<int32_t>(menu->categoryList.size());
  menu->categoryId = opening;
  menu->hasCategories = true;
  bool inBattle = g.battleActive();
  std::shared_ptr<Menu> from = g.activeMenu();
  // In battle the inventory lies over another menu, which is remembered so that closing can lead
  // back to it. Outside battle no menu is linked.
  if (inBattle && from && from->active) menu->previousMenu = from;
  menu->returnToPrevious = inBattle;
  menu->canCancel = true;
  menu->active = true;
  menu->changed = true;
  // An opening on another category than all is announced here, the menu's name first and then the
  // category's, and the menu is marked as spoken since that has been done.
  if (opening != 0) {
    auto& speech = speech::speechManager();
    speech.speak(menu->name, speech::SpeakOptions::withoutHistory());
    speech.speak(menu->categoryList[static_cast<size_t>(opening)].name, speech::SpeakOptions::withoutHistory());
    menu->spoken = true;
  }
  g.setActiveMenu(menu);
}

void inventoryCategoryChanged(MenuController& c, Menu& menu, bool) {
  // categoryId is a position in categoryList, so it is checked against the list's size before it
  // is used as an index.
  if (menu.categoryId < 0 || menu.categoryId >= static_cast<int32_t>(menu.categoryList.size())) return;
  const MenuCategory& category = menu.categoryList[static_cast<size_t>(menu.categoryId)];
  speech::speechManager().speak(category.name);
  items::ItemList list = itemsInCategory(c, static_cast<ItemType>(category.id));
  if (list.empty()) {
    c.game.say("explore.inventory.categoryEmpty");
  } else {
    menu.items = rowsOf(c, list);
    menu.changed = true;
    menu.wait = false;
  }
  menu.setSelection(0);
  menu.active = true;
}

void selectInventoryRow(MenuController& c) {
  game::Game& g = c.game;
  auto menu = g.activeMenu();
  if (!menu || menu->wait || g.menuState == MenuState::InDropMode) return;
  auto item = menu->getSelectionObject().get<items::Item>();
  // The row may be older than the pack's present contents, so the item has to be still in the
  // party's hands.
  if (!item || !g.player || !items::partyHolds(*g.player, *item)) return;
  bool inBattle = g.battleActive();
  // Touch play gets the menu of actions outside battle; during a battle a row acts at once there
  // too.
  if (!inBattle && dialogEnvironment().touchPlay) return itemActionsMenu(c, item);
  // Use comes before ammunition, so an item that could do both is used. An item that can do
  // neither is passed over without a message.
  if (usableWithMenus(*item)) return itemActivateMenu(c, item);
  if (item->usesAmmo && item->inUse) {
    // getEquippedBy gives the hero who has the weapon, noted in the controller before the
    // ammunition menu opens.
    c.actorHolding = item->getEquippedBy(g.player.get());
    g.say("menus.ammo.chooseDefault", {{"item", item->name()}});
    chooseAmmoMenu(c, *item, false);
  }
}

}  // namespace menus

namespace menus {

void itemActionsMenu(MenuController& c, const std::shared_ptr<items::Item>& item) {
  game::Game& g = c.game;
  std::shared_ptr<Menu> list = g.activeMenu();
  // Text key and action are gathered in pairs and split at the end: the key becomes a row, and the
  // action goes to the same index of g.explore.menuActions. The row with id 2 thus belongs to the
  // third action.
  std::vector<std::pair<const char*, std::function<void()>>> actions;
  // Each action goes back to the list first, so that it acts on the list.
  auto back = [&g, list] {
    if (!list) return;
    list->active = true;
    list->changed = true;
    g.setActiveMenu(list);
  };
  bool gear = item->type == ItemType::Weapon || item->type == ItemType::Clothing;
  // The actions run after this function has returned, so they hold the item and the list by value
  // through shared pointers, while the controller is held by reference and must outlive them.
  if (usableWithMenus(*item)) actions.emplace_back("explore.itemActions.use", [&c, back, item] {
    back();
    itemActivateMenu(c, item);
  });
  if (item->usesAmmo && item->inUse) actions.emplace_back("explore.itemActions.ammunition", [&c, back, item] {
    back();
    c.actorHolding = item->getEquippedBy(c.game.player.get());
    c.game.say("menus.ammo.chooseDefault", {{"item", item->name()}});
    chooseAmmoMenu(c, *item, false);
  });
  // Wearing and comparing are for weapons and clothing not yet in use. Both open on the list, not
  // on the item, which is why back() has to make the list active first.
  if (gear && !item->inUse) {
    actions.emplace_back("explore.itemActions.wear", [&c, back] {
      back();
      wearMenu(c);
    });
    actions.emplace_back("explore.itemActions.compare", [&c, back] {
      back();
      compareMenu(c);
    });
  }
  // What is in use has to be taken off before it can be dropped, and key items aren't offered for
  // dropping at all.
  if (!item->inUse && !item->keyItem()) actions.emplace_back("explore.itemActions.drop", [&g, back] {
    back();
    g.startFlow(g.runBlocking([&g] { return g.doDrop(); }));
  });
  if (actions.empty()) return g.say("explore.itemActions.nothing", {{"item", item->name()}});
  g.say("explore.itemActions.title", {{"item", item->name()}});
  std::vector<MenuItem> rows;
  // Cleared so that the new actions start at index 0 and match the row ids. This comes after the
  // check for no actions, so an item with nothing to offer leaves the stored actions alone.
  g.explore.menuActions.clear();
  for (auto& [key, act] : actions) {
    MenuItem row;
    row.name = text::text(key);
    row.id = static_cast<int32_t>(rows.size());
    rows.push_back(std::move(row));
    g.explore.menuActions.push_back(std::move(act));
  }
  openOver(c, list, std::make_shared<Menu>(std::move(rows), MenuType::ContextMenu));
}

}  // namespace menus
