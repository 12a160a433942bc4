#pragma once
// Special treasures by id (a foe's key card): each id has a maker that
// makes the item for a context, the unlock list it will write to.
#include <functional>
#include <memory>

#include "actors/later_types.h"
#include "core/enums.h"
#include "items/item.h"

namespace items {

using SpecialTreasureMaker = std::function<ItemPtr(const std::shared_ptr<dungeon::UnlockedList>& context)>;

// Registers (or replaces) the maker of that id.
void registerSpecialTreasure(SpecialItemId id, SpecialTreasureMaker maker);
// The item the maker of that id makes for the context; null without one.
ItemPtr getSpecialTreasureFromType(SpecialItemId id, const std::shared_ptr<dungeon::UnlockedList>& context);

}  // namespace items
