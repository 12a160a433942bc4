/*
 * Sets up the skeleton key as a stack of one with a single iron bit, and finds a usable key in a
 * list.
 */
#include "items/chest_key.h"

#include "text/text.h"

namespace items {

ItemChestKey::ItemChestKey() {
  stackable = true;
  expendible = true;
  activateable = false;
  stackType = StackType::ChestKey;
  inStack = 1;
  type = ItemType::Expendible;
  setName(text::text("items.keys.skeletonKey"));
  parameters.craftsmanship = 1;
  auto bit = std::make_shared<Piece>();
  bit->name = text::text("items.pieces.bit");
  bit->m = std::make_shared<Material>();
  bit->m->name = "Iron";
  bit->m->hardness = 4;
  bit->craftsmanship = 1;
  bit->setMass(2);
  body.push_back(bit);
  initialize();
  setBaseWorth(15);
}

// Skips null entries and stacks down to 0, so a spent key still in the list is not offered.
ItemPtr findChestKey(const ItemList& items) {
  for (const auto& item : items)
    if (item && item->stackType == StackType::ChestKey && item->inStack > 0) return item;
  return nullptr;
}

}  // namespace items
