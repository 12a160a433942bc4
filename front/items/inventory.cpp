/*
 * Searches, sorts and stacks lists of shared items, and turns the results into menu rows. Each row
 * carries the item itself beside a number, and what that number counts depends on the list it came
 * from. Searches return new lists in inventory order and leave the inventory as it was, while
 * stacking rewrites the list and the counts of the items kept. Membership goes by object identity,
 * stacking by a key of shared properties.
 */
#include "items/inventory.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/enum_names.h"

namespace items {

namespace {

menus::MenuItem rowOf(const ItemPtr& item, int32_t id) {
  menus::MenuItem row;
  row.name = item->name();
  row.id = id;
  row.element = menus::MenuPayload::object(item);
  return row;
}

// The ids are places in the list passed in, not in the inventory: row 0 of a filtered list may be
// the inventory's fifth item. The list must hold no nulls, since rowOf reads the name.
std::vector<menus::MenuItem> numbered(const ItemList& list) {
  std::vector<menus::MenuItem> rows;
  rows.reserve(list.size());
  for (size_t i = 0; i < list.size(); ++i) rows.push_back(rowOf(list[i], static_cast<int32_t>(i)));
  return rows;
}

bool opensFurtherMenus(const Item& item) {
  return item.activateable && item.hasAdditionalMenus && item.type == ItemType::Expendible;
}

// What like items share. A quality that is not a number matches only
// another one that is not.
struct StackKey {
  StackType kind;
  std::string material;
  int32_t level;
  double craftsmanship;
  bool alchemist;
  bool ammunition;
  Element element;
  std::string identifiedName;

  // Element and identified name are left blank for anything but ammunition, so they compare equal
  // there and cannot keep two such items apart.
  static StackKey of(const Item& item) {
    bool ammo = item.type == ItemType::Ammunition;
    return {item.stackType,
            item.parameters.m ? item.parameters.m->name : std::string(),
            item.level,
            item.parameters.craftsmanship,
            item.alchemistMade,
            ammo,
            ammo ? item.element : Element::None,
            ammo ? item.identifiedName : std::string()};
  }

  bool operator==(const StackKey& o) const {
    bool sameCraft = craftsmanship == o.craftsmanship || (std::isnan(craftsmanship) && std::isnan(o.craftsmanship));
    return kind == o.kind && material == o.material && level == o.level && sameCraft && alchemist == o.alchemist &&
           ammunition == o.ammunition && element == o.element && identifiedName == o.identifiedName;
  }
};

}  // namespace

bool Inventory::holds(const Item& item) const {
  return std::any_of(items.begin(), items.end(), [&](const ItemPtr& i) { return i.get() == &item; });
}

// Takes out the first matching entry only and keeps the order of the others; a caller that wants
// every entry gone repeats it until it returns false.
bool Inventory::remove(const Item& item) {
  auto it = std::find_if(items.begin(), items.end(), [&](const ItemPtr& i) { return i.get() == &item; });
  if (it == items.end()) return false;
  items.erase(it);
  return true;
}

ItemList Inventory::search(WearType wear) const {
  ItemList out;
  if (wear == WearType::None) return out;
  for (const auto& i : items)
    if (i && i->wearType == wear) out.push_back(i);
  return out;
}

ItemList Inventory::searchInUse(WearType wear) const {
  ItemList out;
  for (const auto& i : search(wear))
    if (i->inUse) out.push_back(i);
  return out;
}

ItemList Inventory::getAllNotInUse() const {
  ItemList out;
  for (const auto& i : items)
    if (i && !i->inUse) out.push_back(i);
  return out;
}

std::vector<menus::MenuItem> Inventory::searchToMenuByWearType(WearType wear) const {
  ItemList list;
  for (const auto& i : search(wear))
    if (!i->inUse) list.push_back(i);
  // Stable, so items that rate equal stay in inventory order.
  std::stable_sort(list.begin(), list.end(), [](const ItemPtr& a, const ItemPtr& b) { return itemSortByBetter(a, b) < 0; });
  return numbered(list);
}

// The lists can overlap: a key item in use appears under both EquippedItems and KeyItems, but
// under no other type.
ItemList Inventory::inCategory(ItemType type) const {
  ItemList out;
  for (const auto& i : items) {
    if (!i) continue;
    if (type == ItemType::EquippedItems) {
      if (i->inUse) out.push_back(i);
    } else if (type == ItemType::KeyItems) {
      if (i->keyItem()) out.push_back(i);
    } else if (!i->inUse && !i->keyItem() && (type == ItemType::None || i->type == type)) {
      out.push_back(i);
    }
  }
  // Matters for None and Expendible; a list of another single type has nothing that passes the
  // test and keeps its order.
  if (type != ItemType::EquippedItems && type != ItemType::KeyItems)
    std::stable_partition(out.begin(), out.end(), [](const ItemPtr& i) { return opensFurtherMenus(*i); });
  return out;
}

std::vector<menus::MenuItem> Inventory::searchToMenuByItemType(ItemType type) const {
  return numbered(inCategory(type));
}

std::vector<menus::MenuItem> Inventory::onlyEquipped() const {
  std::vector<menus::MenuItem> rows;
  // Empty places are skipped but still counted: with items in use at places 0 and 2, the rows get
  // ids 0 and 2.
  for (size_t i = 0; i < items.size(); ++i)
    if (items[i] && items[i]->inUse) rows.push_back(rowOf(items[i], static_cast<int32_t>(i)));
  return rows;
}

std::vector<menus::MenuItem> Inventory::allButEquipped() const {
  std::vector<menus::MenuItem> rows;
  for (size_t i = 0; i < items.size(); ++i)
    if (items[i] && !items[i]->inUse) rows.push_back(rowOf(items[i], static_cast<int32_t>(i)));
  return rows;
}

void Inventory::combineStackableItems() { combineLikeItems(items); }

int itemSortByBetter(const ItemPtr& a, const ItemPtr& b) {
  if (a == b) return 0;
  if (!a) return -1;
  if (!b) return 1;
  // The rating is a ratio around 1: at 1.2 a goes before b, at 0.8 after it.
  double r = a->isBetter(*b);
  if (r > 1) return -1;
  if (r == 1) return 0;
  return 1;
}

// keys and kept run in parallel, so the place of a key found is also the place of its group's
// item. Arrows 5, sword, arrows 3 become sword, arrows 8; the second arrows object leaves the
// list.
void combineLikeItems(ItemList& items) {
  ItemList kept;
  std::vector<StackKey> keys;
  ItemList rest;
  for (const auto& i : items) {
    // Nulls go along with the items that do not stack, so the list keeps its empty entries.
    if (!i || !i->stackable) {
      rest.push_back(i);
      continue;
    }
    StackKey key = StackKey::of(*i);
    auto at = std::find(keys.begin(), keys.end(), key);
    if (at == keys.end()) {
      keys.push_back(key);
      kept.push_back(i);
    } else {
      kept[static_cast<size_t>(at - keys.begin())]->inStack += i->inStack;
    }
  }
  rest.insert(rest.end(), kept.begin(), kept.end());
  items = std::move(rest);
}

void combineLikeItems(Inventory& inventory) { combineLikeItems(inventory.items); }

// Builds a new list without the nulls. The fragile test comes first, so a fragile throwing weapon
// that can be activated goes in the first group; one that cannot be activated goes with the
// weapons.
ItemList sortForThrowMenu(const ItemList& items) {
  ItemList fragile, weapons, rest;
  for (const auto& i : items) {
    if (!i) continue;
    if (i->fragile && i->activateable)
      fragile.push_back(i);
    else if (i->type == ItemType::Weapon || i->type == ItemType::ThrowingWeapon)
      weapons.push_back(i);
    else
      rest.push_back(i);
  }
  fragile.insert(fragile.end(), weapons.begin(), weapons.end());
  fragile.insert(fragile.end(), rest.begin(), rest.end());
  return fragile;
}

}  // namespace items
