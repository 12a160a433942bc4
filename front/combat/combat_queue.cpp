/*
 * Picks who acts next by scanning the unsorted list, so delays may change freely between turns.
 */
#include "combat/combat_queue.h"

#include <algorithm>
#include <limits>

#include "actors/actor.h"

namespace combat {

// Dead fighters are skipped, not removed. The placeholder returned when nobody can act is not in
// the list, so holds() is false for it.
std::shared_ptr<Combatant> CombatQueue::getNext() {
  std::shared_ptr<Combatant> best;
  for (const auto& entry : combatants) {
    if (!entry->fighter || entry->fighter->dead) continue;
    if (!best || entry->delay < best->delay) best = entry;
  }
  currentCombatant = best ? best : std::make_shared<Combatant>();
  return currentCombatant;
}

void CombatQueue::remove(const std::shared_ptr<Combatant>& entry) {
  std::erase(combatants, entry);
}

void CombatQueue::removeDeadActor(const actors::Actor& actor) {
  std::erase_if(combatants, [&](const auto& e) { return e->fighter.get() == &actor; });
}

bool CombatQueue::holds(const std::shared_ptr<Combatant>& entry) const {
  return std::find(combatants.begin(), combatants.end(), entry) != combatants.end();
}

// Counts dead fighters too; negative delays are respected, and an empty queue gives 0.
int32_t CombatQueue::highestDelay() const {
  int32_t high = std::numeric_limits<int32_t>::min();
  for (const auto& e : combatants) high = std::max(high, e->delay);
  return combatants.empty() ? 0 : high;
}

}  // namespace combat
