/*
 * Keeps one program-wide table from treasure id to maker, filled by registration and read by
 * lookup; a global reset empties it, so makers must then be registered again before lookups find
 * them.
 */
#include "items/special_treasure.h"

#include <map>

#include "core/global_reset.h"

namespace items {

namespace {
std::map<SpecialItemId, SpecialTreasureMaker>& makers() {
  static std::map<SpecialItemId, SpecialTreasureMaker> m;
  return m;
}
const core::ResetHook kReset([] { makers().clear(); });
}  // namespace

void registerSpecialTreasure(SpecialItemId id, SpecialTreasureMaker maker) { makers()[id] = std::move(maker); }

ItemPtr getSpecialTreasureFromType(SpecialItemId id, const std::shared_ptr<dungeon::UnlockedList>& context) {
  auto it = makers().find(id);
  if (it == makers().end() || !it->second) return nullptr;
  return it->second(context);
}

}  // namespace items
