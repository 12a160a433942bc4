#pragma once
// The party's item menus: the inventory and its categories, using an item
// on a target, picking up from the floor and opening chests, comparing,
// the equipment menus in and out of battle, and the wear menu.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/enums.h"

namespace items {
class Item;
}

namespace menus {

class MenuController;
class Menu;

// The pack is full for anything but a key item once it holds more than
// this many items.
inline constexpr size_t MAXIMUM_INVENTORY_SIZE = 99;
bool packFullFor(MenuController& c, const items::Item& item);

// The inventory's categories in their order: the item type each filters by.
const std::vector<ItemType>& inventoryCategoryTypes();
std::vector<std::shared_ptr<items::Item>> itemsInCategory(MenuController& c, ItemType category);
// Relabels the rows of a list of items with the active heroes' verdicts.
void labelWithVerdicts(MenuController& c, Menu& menu);
std::string verdictLabel(MenuController& c, const std::shared_ptr<items::Item>& item);

void inventoryMenu(MenuController& c);
void inventoryCategoryChanged(MenuController& c, Menu& menu, bool previous);
void selectInventoryRow(MenuController& c);
void itemActionsMenu(MenuController& c, const std::shared_ptr<items::Item>& item);
void itemActivateMenu(MenuController& c, const std::shared_ptr<items::Item>& item);
void selectItemUseTarget(MenuController& c);

void selectPickUpRow(MenuController& c);
void selectChestForce(MenuController& c);

void compareMenu(MenuController& c);
void selectCompareRow(MenuController& c);

void equipmentMenu(MenuController& c);
void equipmentCategoryChanged(MenuController& c, Menu& menu, bool previous);
void selectEquipmentPart(MenuController& c);
void selectEquipmentItem(MenuController& c);
void doBattleEquip(MenuController& c);
void selectBattleEquipPart(MenuController& c);
void selectBattleEquipItem(MenuController& c);

// Whether the active menu is a list whose items can be worn from it.
bool onWearableList(MenuController& c);
void wearMenu(MenuController& c);

}  // namespace menus
