#include "combat/action_chooser.h"

#include "actors/actor.h"
#include "core/global_reset.h"

namespace combat {
namespace {

ActionChooser& slot() {
  static ActionChooser c;
  return c;
}
const core::ResetHook kReset([] { slot() = ActionChooser{}; });

std::shared_ptr<actors::Actor> firstLiving(const ActorList& list) {
  for (const auto& a : list)
    if (a && !a->dead) return a;
  return nullptr;
}

}  // namespace

ActionChooser& actionChooser() { return slot(); }

void installFirstEnemyChooser() {
  slot().getTarget.set(firstLiving);
  slot().chooseAction.set([](const ActorList& enemies, const ActorList&, const std::shared_ptr<actors::Player>&,
                             const std::shared_ptr<actors::Actor>& actor, const std::shared_ptr<dungeon::Dungeon>&,
                             bool, magic::SpellTracker*, Encounter*) {
    Action a;
    a.performer = actor;
    a.type = BattleActionType::Attack;
    a.target = firstLiving(enemies);
    return a;
  });
}

}  // namespace combat
