#pragma once
// Abilities made by id and by class name: what a job teaches and what a
// species is born with, through the two id tables of the actor module and
// the one list of saved classes. wireAbilityFactory puts createAbility and
// createRacialAbility into the actors' table.
#include <memory>
#include <string_view>

#include "core/enums.h"

namespace actors {
class Actor;
}

namespace magic {

class AbilityMold;

// A new ability of the named class; throws "Unknown ability class <name>".
std::shared_ptr<AbilityMold> abilityClassNamed(std::string_view name);
// The ability the id's class entry makes, tied to the host as the entry
// says (a spell takes it as its caster), or nothing for an id without one.
std::shared_ptr<AbilityMold> createAbility(AbilityId id, const std::shared_ptr<actors::Actor>& host);
// The species' ability of that id, marked racial, or nothing.
std::shared_ptr<AbilityMold> createRacialAbility(AbilityId id, MonsterType species);

void wireAbilityFactory();

}  // namespace magic
