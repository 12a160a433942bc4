#include "magic/seams.h"

#include "actors/actor.h"
#include "actors/death.h"
#include "actors/death_condition.h"
#include "actors/undeath.h"
#include "actors/wounds.h"
#include "core/global_reset.h"

namespace magic {

Seams::Seams() {
  mayTakeDamage.set([](const actors::Actor& a) { return actors::mayTakeDamage(a); });
  removeFromDamage.set([](actors::Actor& a, const std::shared_ptr<actors::Part>& p, bool severed) {
    actors::removeFromDamage(a, p, severed);
  });
  kill.set([](const std::shared_ptr<actors::Actor>& a) { actors::kill(a); });
  recordConditionDeath.set([](actors::Actor& a, const std::shared_ptr<ConditionMold>& c) {
    actors::recordConditionDeath(a, c);
  });
  turnIntoUndead.set([](actors::Actor& a, UndeadType kind, bool testOnly) {
    return actors::turnIntoUndead(a.shared_from_this(), kind, testOnly);
  });
}

namespace {
Seams& table() {
  static Seams t;
  return t;
}
const core::ResetHook kReset([] { table() = Seams(); });
}  // namespace

Seams& seams() { return table(); }

}  // namespace magic
