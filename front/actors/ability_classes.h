#pragma once
// Which class makes each ability (data/actors/abilityClasses.json): the
// abilities a job teaches and the fourteen a species can have by birth.
// An id without an entry makes no ability.
#include <string>
#include <string_view>

#include "core/enums.h"
#include "core/ordered_map.h"

namespace actors {

// How a new ability is tied to the actor that gets it.
enum class AbilityHolding {
  Host,    // the actor becomes its host
  Caster,  // a spell: the actor is passed as its caster
  None,    // made bare
};

struct AbilityClassEntry {
  std::string cls;
  AbilityHolding holding = AbilityHolding::Host;
};

using AbilityClassTable = core::OrderedMap<AbilityId, AbilityClassEntry>;

struct AbilityClassTables {
  AbilityClassTable abilities;  // ABILITY_CLASS_FOR_ID
  AbilityClassTable racial;     // RACIAL_ABILITY_CLASS_FOR_ID
};

// Reads the document; unknown ids, fields and repeated ids throw
// db::DataError naming the file and entry. Spells ("Magic...") are held by
// their caster, AbilityShapeChange bare, every other class by its host.
AbilityClassTables parseAbilityClasses(std::string_view json);
// The embedded tables, read on first use.
const AbilityClassTable& abilityClassForId();
const AbilityClassTable& racialAbilityClassForId();

}  // namespace actors
