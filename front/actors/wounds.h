#pragma once
// Wounds: what a body part at or below 0 hit points becomes (mangled,
// shattered, severed, bitten off), the loss of a part with what follows
// from it (a severed head or limb left as an item, held and worn things
// falling, flight and footing lost), the death test, and spell damage
// outside battle.
#include <memory>
#include <optional>
#include <string>

#include "actors/later_types.h"
#include "core/enums.h"
#include "core/ranges.h"

namespace magic {
class MagicMold;
}

namespace actors {

class Actor;
class Part;

// Dead when hp is at or below maxHP x threshold, without parts, with every
// part useless or severed, or with a fatal part useless.
bool isTargetDead(const Actor& actor);
// False for a hero while the testing switch keeps the party from harm.
bool mayTakeDamage(const Actor& actor);

// One blow on a part: how it struck and whether it could cut or shatter
// (the attacking part holds a weapon, or the item is a natural weapon).
struct Blow {
  AttackType attack = AttackType::None;
  BodyWeaponType naturalType = BodyWeaponType::None;
  bool armed = false;
  std::string attacker;  // the attacker's name, for the swallowed and spat lines
};

// Whose words the wound lines are: the battle's or the actor module's own.
enum class WoundWords { Battle, Actor };

// The outcome of a blow on a part whose hit points are already lowered:
// nothing while they are above 0; else the lines of the wound, and the
// part is lost (left as an item when severed and not swallowed).
void woundPart(Actor& actor, const std::shared_ptr<Part>& part, const Blow& blow, WoundWords words);

// The loss of a part: useless, severed when cut off (a part once severed
// stays so), left as an item when severed, and what it held, wore and
// bore goes with it.
void removeFromDamage(Actor& actor, const std::shared_ptr<Part>& part, bool severed);

struct DamageAttributes {
  std::optional<core::FloatRange> damage;  // else the spell's range
  std::shared_ptr<magic::MagicMold> spell;
  std::shared_ptr<Actor> attacker;
  std::shared_ptr<items::Item> item;
  DamageCause cause = DamageCause::None;
  std::shared_ptr<Part> partDamaged;
  bool randomPart = false;
  std::shared_ptr<Part> attackingPart;
  BodyLocation location = BodyLocation::Random;
};

// Spell damage outside battle: the element's share of a draw in the range
// on one part (or every part at the aimed place), spoken once per part;
// a spell mangles but never shatters or severs. Kills a dead actor and
// answers whether it is dead; false, untouched, when it may take no damage.
bool takeDamage(const std::shared_ptr<Actor>& actor, const DamageAttributes& attributes);

}  // namespace actors
