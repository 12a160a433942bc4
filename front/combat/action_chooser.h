#pragma once
// Where the battle asks the monster AI what an actor does on its turn and
// whom it strikes. The AI fills both when it is wired; until then a turn
// that needs them fails with the entry's name.
#include <memory>
#include <vector>

#include "actors/later_types.h"
#include "combat/action.h"
#include "core/late_bound.h"

namespace combat {

class Encounter;

using ActorList = std::vector<std::shared_ptr<actors::Actor>>;

struct ActionChooser {
  core::LateBound<Action(const ActorList& enemies, const ActorList& allies, const std::shared_ptr<actors::Player>&,
                         const std::shared_ptr<actors::Actor>& actor, const std::shared_ptr<dungeon::Dungeon>&,
                         bool forceAttack, magic::SpellTracker*, Encounter*)>
      chooseAction{"battleAI", "chooseAction"};
  core::LateBound<std::shared_ptr<actors::Actor>(const ActorList& enemies)> getTarget{"battleAI", "getTarget"};
  // The same for an actor's own turn: the candidates become its threats.
  core::LateBound<std::shared_ptr<actors::Actor>(const ActorList& enemies, const std::shared_ptr<actors::Actor>& actor)>
      getTargetFor{"battleAI", "getTargetFor"};
};

// The one chooser; emptied between tests.
ActionChooser& actionChooser();

}  // namespace combat
