/*
 * Tallies sit in one map shared by the whole program; countInBattle fills it and battleCount reads
 * it without adding entries. A battle's first count also registers the clean-up that erases its
 * entries on completion.
 */
#include "abilities/battle_memory.h"

#include <map>
#include <utility>

#include "combat/encounter.h"
#include "core/global_reset.h"

namespace abilities {
namespace {

using Key = std::pair<const combat::Encounter*, const void*>;

std::map<Key, int32_t>& counts() {
  static std::map<Key, int32_t> m;
  return m;
}
const core::ResetHook kReset([] { counts().clear(); });

bool seen(const combat::Encounter* battle) {
  // Relies on a null key sorting first, so the search lands on the battle's first entry, if it has
  // one.
  auto it = counts().lower_bound({battle, nullptr});
  return it != counts().end() && it->first.first == battle;
}

}  // namespace

int32_t battleCount(const combat::Encounter* battle, const void* key) {
  auto found = counts().find({battle, key});
  return found == counts().end() ? 0 : found->second;
}

void countInBattle(combat::Encounter& battle, const void* key) {
  // A battle's counts go when it completes, so that a later battle at the
  // same address starts afresh.
  if (!seen(&battle)) {
    // Registered before the increment below, which would make seen() true and skip the clean-up.
    const combat::Encounter* owner = &battle;
    battle.encounterCompleted.push_back([owner](combat::Encounter&, const combat::EncounterEventArgs&) {
      std::erase_if(counts(), [owner](const auto& entry) { return entry.first.first == owner; });
    });
  }
  counts()[{&battle, key}] += 1;
}

}  // namespace abilities
