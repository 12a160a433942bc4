#pragma once
// The change of an actor into another species for good (Polymorph's and
// Reincarnate's): a new race from the species' template with the actor's
// bonuses over its old species, a new body, the template's sounds and the
// natural weapons of the new body.
#include <memory>

#include "core/enums.h"
#include "magic/magic_deps.h"

namespace actors {
class Actor;
}

namespace magic {

// Does nothing for a type without a template.
void changeRace(const std::shared_ptr<actors::Actor>& actor, MonsterType type, const RaceBonuses& bonuses);

// What the actor has above the tops of its own species' ranges (never
// below 0): the bonuses it keeps through a change of species.
RaceBonuses bonusesOverSpecies(const actors::Actor& actor);

}  // namespace magic
