/*
 * Runs the plague-form wiring, then sets the combat factory's maker so that each call returns a
 * new AbilityCombine.
 */
#include "abilities/ability_wiring.h"

#include "abilities/combine.h"
#include "abilities/shape_change.h"
#include "combat/combat_deps.h"

namespace abilities {

void wireAbilities() {
  wirePlagueForms();
  combat::combatDeps().factory.newCombineAbility.set(
      [] { return std::shared_ptr<magic::AbilityMold>(std::make_shared<AbilityCombine>()); });
}

}  // namespace abilities
