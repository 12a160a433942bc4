#pragma once
// The skeleton key that opens locked chests: stackable, spent when used.
#include "items/item.h"

namespace items {

class ItemChestKey : public Item {
 public:
  static constexpr const char* saveClass = "ItemChestKey";

  ItemChestKey();
  std::shared_ptr<Item> copy() const override { return std::make_shared<ItemChestKey>(*this); }
};

// The first chest key with a stack above 0, or null.
ItemPtr findChestKey(const ItemList& items);

}  // namespace items
