#pragma once
// Argument records shared with the combat and magic code: what a blow or a
// spell did (DamageAttributes) and what an item is used on
// (ItemActivationAttributes). Both are filled field by field by whoever
// makes them.
#include <memory>
#include <variant>

#include "actors/later_types.h"
#include "core/enums.h"

namespace actors {
class Actor;
class Part;
}  // namespace actors

namespace magic {
class AbilityMold;
}

namespace dungeon {
class Dungeon;
}

namespace items {

class Item;

// What an item is used on: nothing, a creature or another item.
using ItemTarget = std::variant<std::monostate, std::shared_ptr<actors::Actor>, std::shared_ptr<Item>>;

struct DamageAttributes {
  static constexpr const char* saveClass = "DamageAttributes";

  double damage = 0;
  std::shared_ptr<magic::AbilityMold> spell;
  std::shared_ptr<actors::Actor> attacker;
  std::shared_ptr<Item> item;
  DamageCause cause = DamageCause::None;
  std::shared_ptr<actors::Part> partDamaged;
  bool randomPart = false;
  std::shared_ptr<actors::Part> attackingPart;
  BodyLocation location = BodyLocation::Random;

  template <typename Visitor, typename Self>
  static void fields(Visitor& v, Self& self) {
    v("damage", self.damage);
    v("spell", self.spell);
    v("attacker", self.attacker);
    v("item", self.item);
    v("cause", self.cause);
    v("partDamaged", self.partDamaged);
    v("randomPart", self.randomPart);
    v("attackingPart", self.attackingPart);
    v("location", self.location);
  }
};

struct ItemActivationAttributes {
  static constexpr const char* saveClass = "ItemActivationAttributes";

  std::shared_ptr<actors::Actor> user;
  WorldLocation location = WorldLocation::Nowhere;
  ItemTarget target;
  combat::Encounter* encounter = nullptr;       // the battle it is used in, if any; not saved
  magic::SpellTracker* spellTracker = nullptr;  // the one tracker; not saved
  bool thrown = false;
  std::shared_ptr<dungeon::Dungeon> currentDungeon;
  double potencyScale = 1;

  template <typename Visitor, typename Self>
  static void fields(Visitor& v, Self& self) {
    v("user", self.user);
    v("location", self.location);
    v("target", self.target);
    v("thrown", self.thrown);
    v("currentDungeon", self.currentDungeon);
    v("potencyScale", self.potencyScale);
  }
};

}  // namespace items
