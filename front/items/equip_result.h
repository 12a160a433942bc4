#pragma once
// The outcome of one attempt to equip an item: whether it went on, why
// not, and what came off to make room.
#include <string>
#include <vector>

#include "items/item.h"

namespace items {

struct EquipResult {
  static constexpr const char* saveClass = "EquipResult";

  bool equipped = false;
  std::string reason;                     // the refusal, spoken
  std::vector<std::string> removedItems;  // names of what came off
  ItemList removedItemList;

  void recordRemoved(const ItemPtr& item) {
    removedItems.push_back(item->name());
    removedItemList.push_back(item);
  }

  template <typename Visitor, typename Self>
  static void fields(Visitor& v, Self& self) {
    v("equipped", self.equipped);
    v("reason", self.reason);
    v("removedItems", self.removedItems);
    v("removedItemList", self.removedItemList);
  }
};

}  // namespace items
