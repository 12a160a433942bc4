#pragma once
// One decision to strike: who strikes whom, where, with what, and the
// factors that change it; and what one strike came to.
#include <memory>
#include <optional>
#include <vector>

#include "core/enums.h"
#include "core/ranges.h"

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

class Encounter;

struct AttackAttributes {
  bool cantMiss = false;
  double knockdownMassBonus = 0;  // a share of the striking mass added for knock-down
  double damageMultiplier = 0;    // 0: none
  double accuracyMultiplier = 0;
  std::shared_ptr<actors::Actor> defender;
  std::shared_ptr<actors::Actor> attacker;
  // Random for a record made directly; newAttackAttributes gives None.
  BodyLocation location = BodyLocation::Random;
  bool aimed = false;
  bool critical = false;
  bool thrown = false;
  std::shared_ptr<items::Item> item;
  std::shared_ptr<actors::Part> targetPart;
  std::shared_ptr<actors::Part> attackingPart;
  bool rangedOnly = false;
  bool meleeOnly = false;
  bool ignoreArmor = false;
  Encounter* encounter = nullptr;
  bool attackAlreadySetup = false;  // the item is given and must not be chosen
  Element element = Element::None;
  double weaponDamageMultiplier = 1;
  double protectorMultiplier = 1;
};

// The record battle code starts from: no location.
inline AttackAttributes newAttackAttributes() {
  AttackAttributes a;
  a.location = BodyLocation::None;
  return a;
}

struct AttackOutcome {
  std::shared_ptr<actors::Part> targetedPart;
  double damage = 0;
  HitResult result = HitResult::Miss;
  KnockState opponent = KnockState::None;
};

struct MagicAttackAttributes {
  std::shared_ptr<actors::Actor> caster;
  std::vector<std::shared_ptr<actors::Actor>> targets;
  core::FloatRange damageRange;
  std::shared_ptr<magic::AbilityMold> spell;
  BodyLocation location = BodyLocation::Random;
  bool cantMiss = false;
  std::optional<double> power;  // replaces the caster's intelligence
};

}  // namespace combat
