#pragma once
// A list of items: an actor's own, a ground cell's, a shop's or a chest's,
// with the searches and menu lists the menus need and the stacking of
// like items. The party's shared inventory, its carrier and the quiver
// are in party_items.h and quiver.h.
#include <memory>
#include <vector>

#include "core/enums.h"
#include "items/item.h"
#include "menus/menu.h"

namespace items {

class Inventory {
 public:
  static constexpr const char* saveClass = "Inventory";

  ItemList items;

  // The very item (the same object), not one like it.
  bool holds(const Item& item) const;
  void add(ItemPtr item) { items.push_back(std::move(item)); }
  // Takes the very item out; false when it was not there.
  bool remove(const Item& item);

  // The items of that wear type (none for None); of those, the ones in use.
  ItemList search(WearType wear) const;
  ItemList searchInUse(WearType wear) const;
  ItemList getAllNotInUse() const;
  // The unused items of that wear type, best first, as rows numbered from 0.
  std::vector<menus::MenuItem> searchToMenuByWearType(WearType wear) const;
  // EquippedItems: the items in use; KeyItems: the key items; any other
  // type: the items of that type (every type for None) neither in use nor
  // key items, the usable consumables with further menus first.
  ItemList inCategory(ItemType type) const;
  std::vector<menus::MenuItem> searchToMenuByItemType(ItemType type) const;
  // Rows of the items in use, or not in use, numbered by their place in
  // the whole list.
  std::vector<menus::MenuItem> onlyEquipped() const;
  std::vector<menus::MenuItem> allButEquipped() const;
  void combineStackableItems();

  template <typename Visitor, typename Self>
  static void fields(Visitor& v, Self& self) {
    v("items", self.items);
  }
};

// 0 for the same item or two nothings; nothing first; then the better one
// first (isBetter above 1), equal at exactly 1.
int itemSortByBetter(const ItemPtr& a, const ItemPtr& b);

// Stackable items grouped by kind, striking material, level, quality and
// alchemist's make (ammunition also by element and identified name): the
// first of each group keeps the group's count; the kept ones follow the
// items that do not stack, in the order their groups were first met.
void combineLikeItems(ItemList& items);
void combineLikeItems(Inventory& inventory);

// Fragile usable items, then weapons and throwing weapons, then the rest,
// each group in list order.
ItemList sortForThrowMenu(const ItemList& items);

}  // namespace items
