#pragma once
// The battle's one turn queue: every combatant in the order it joined
// (heroes, then foes, then those added later) and the one chosen last.
// The living fighter with the smallest gathered delay goes next; on equal
// delays the one that joined earlier.
#include <memory>
#include <vector>

#include "combat/combatant.h"

namespace combat {

class CombatQueue {
 public:
  std::vector<std::shared_ptr<Combatant>> combatants;
  std::shared_ptr<Combatant> currentCombatant;

  void add(std::shared_ptr<Combatant> entry) { combatants.push_back(std::move(entry)); }
  // The next to act, also recorded as the current entry; an entry with no
  // fighter when nobody living is queued.
  std::shared_ptr<Combatant> getNext();
  void remove(const std::shared_ptr<Combatant>& entry);
  // Drops every entry of the actor.
  void removeDeadActor(const actors::Actor& actor);
  bool holds(const std::shared_ptr<Combatant>& entry) const;
  int32_t highestDelay() const;
};

}  // namespace combat
