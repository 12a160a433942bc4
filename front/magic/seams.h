#pragma once
// Services the magic module calls that belong to code not written yet:
// the actors' wound, death and undeath rules, which arrive with the items
// a lost part or a killed actor leaves behind, the inventory's own
// operations, and the battle that starts tracking a condition after a
// turn. Each is filled by the start-up wiring once its owner exists (the
// owner is named beside it); until then calling one fails with
// "magicSeams.<entry> has not been wired up yet.". Tests fill them with
// small stand-ins.
#include <memory>

#include "actors/later_types.h"
#include "core/enums.h"
#include "core/late_bound.h"

namespace actors {
class Actor;
class Part;
}  // namespace actors

namespace magic {

class ConditionMold;

struct Seams {
  template <typename Signature>
  using Entry = core::LateBound<Signature>;

  // The actors' wounds: false for a hero while the testing switch keeps the
  // party from harm.
  Entry<bool(const actors::Actor&)> mayTakeDamage{"magicSeams", "mayTakeDamage"};
  // The actors' wounds: the loss of a part, its items and the death test.
  Entry<void(actors::Actor&, const std::shared_ptr<actors::Part>&, bool severed)> removeFromDamage{
      "magicSeams", "removeFromDamage"};
  // The actors' death: dead and killed, the corpse (none for a phantom) and
  // the dropped belongings.
  Entry<void(const std::shared_ptr<actors::Actor>&)> kill{"magicSeams", "kill"};
  // The actors' death record: the condition that killed the actor.
  Entry<void(actors::Actor&, const std::shared_ptr<ConditionMold>&)> recordConditionDeath{"magicSeams",
                                                                                          "recordConditionDeath"};
  // The actors' undeath: whether the actor can become that undead (and,
  // unless testOnly, becomes it).
  Entry<bool(actors::Actor&, UndeadType, bool testOnly)> turnIntoUndead{"magicSeams", "turnIntoUndead"};
  // The inventory: puts an item into it.
  Entry<void(const std::shared_ptr<items::Inventory>&, const std::shared_ptr<items::Item>&)> inventoryAdd{
      "magicSeams", "inventoryAdd"};
  // The battle: tracks the condition once the current turn is over.
  Entry<void(combat::Encounter*, const std::shared_ptr<ConditionMold>&)> delayCondition{"magicSeams",
                                                                                       "delayCondition"};
};

// The one table; emptied between tests.
Seams& seams();

}  // namespace magic
