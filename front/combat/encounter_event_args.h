/*
 * Carries the facts of one battle event to its handlers. The sender fills in what applies and the
 * rest stays null, empty or false, so a handler must test a pointer before using it. Actors,
 * parts, items and abilities are only declared here, which keeps this header light to include.
 */
#pragma once
// The argument of every battle event and passive hook: who struck whom,
// with what and where.
#include <cstdint>
#include <memory>
#include <vector>

#include "core/enums.h"

namespace actors {
class Actor;
class Part;
}  // namespace actors
namespace items {
class Item;
}
namespace magic {
class AbilityMold;
}

namespace combat {

struct EncounterEventArgs {
  EncounterEventArgs() = default;
  // Being explicit, it stops a lone actor pointer from turning silently into event arguments.
  explicit EncounterEventArgs(std::shared_ptr<actors::Actor> struck, std::shared_ptr<actors::Actor> striker = {},
                              std::shared_ptr<items::Item> weapon = {}, std::shared_ptr<actors::Part> part = {})
      : target(std::move(struck)),
        attacker(std::move(striker)),
        weaponUsed(std::move(weapon)),
        targetPart(std::move(part)) {}

  std::shared_ptr<actors::Actor> target;
  std::shared_ptr<actors::Actor> attacker;
  std::shared_ptr<items::Item> weaponUsed;
  std::shared_ptr<actors::Part> targetPart;
  // Both lists are filled when a battle ends; strikes leave them empty.
  std::vector<std::shared_ptr<actors::Actor>> heroes;
  std::vector<std::shared_ptr<actors::Actor>> foes;
  std::shared_ptr<magic::AbilityMold> spellCast;
  std::shared_ptr<items::Item> partWeapon;
  bool aimed = false;
  std::shared_ptr<actors::Part> attackingPart;
  BodyLocation attackLocation = static_cast<BodyLocation>(0);
  std::shared_ptr<magic::AbilityMold> abilityUsed;
};

}  // namespace combat
