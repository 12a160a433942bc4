#pragma once
// What the wound and death rules ask of items, the party and the floor:
// the items a lost part or a killed actor leaves, where they go, and the
// facts of an item those rules read. The rules themselves stay in the
// actor module (wounds.*, death.*, undeath.*); the item module fills these
// entries when it is wired. Until then a call fails with
// "deathItems.<entry> has not been wired up yet.". Items are passed only
// as pointers, so nothing here needs the item type itself.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "actors/later_types.h"
#include "core/enums.h"
#include "core/late_bound.h"

namespace items {
struct Material;
}

namespace actors {

class Actor;
class Part;

using ItemPtr = std::shared_ptr<items::Item>;

// An item the body leaves: a severed part or a corpse. Values worked out
// by the rules; the item module builds the item, its one piece and its
// computed values (defence, damage, mass, parameters) from them.
struct LeftItem {
  std::string name;
  ItemType type = ItemType::None;
  WearType wearSlot = WearType::None;
  std::string pieceName;
  PieceType pieceType = PieceType::None;
  std::shared_ptr<items::Material> material;  // a copy, the item's own
  double mass = 0;
  double size = 0;
  MonsterType culture = MonsterType::Unspecified;
  double density = 0;      // 0: the material's own
  double baseDamage = 0;   // a wieldable limb
  double baseAccuracy = 0;
  std::shared_ptr<Part> sourcePart;      // the part it was
  std::shared_ptr<Actor> corpseOwner;    // the body it was (corpses, plain parts)
};

// A zombie's bite: a natural weapon of the head.
struct BiteRecipe {
  std::string name;
  std::string materialName;  // the enamel's spoken name
  std::shared_ptr<items::Material> material;  // a copy of the head's, to be renamed and hardened
  double hardnessBonus = 0;  // added to the material's hardness
  double sharpness = 1;
  double mass = 0;
  double size = 0;
  double baseDamage = 7;
  double baseAccuracy = 0.8;
  std::string useSound;
  double useSoundMs = 0;
  std::shared_ptr<magic::ConditionMold> effect;  // the zombie rot it carries
};

struct DeathItems {
  template <typename Signature>
  using Entry = core::LateBound<Signature>;

  // --- facts
  Entry<bool(const ItemPtr&)> isNaturalWeapon{"deathItems", "isNaturalWeapon"};
  Entry<bool(const ItemPtr&)> isPhantom{"deathItems", "isPhantom"};
  Entry<bool(const ItemPtr&)> isBroken{"deathItems", "isBroken"};
  // More than one in its stack.
  Entry<bool(const ItemPtr&)> isStack{"deathItems", "isStack"};
  // Ammunition a better quiver of the party makes worthless.
  Entry<bool(const ItemPtr&)> isSpentAmmo{"deathItems", "isSpentAmmo"};
  // The spoken name.
  Entry<std::string(const ItemPtr&)> name{"deathItems", "name"};

  // --- making
  Entry<ItemPtr(const LeftItem&)> makeLeftItem{"deathItems", "makeLeftItem"};
  Entry<ItemPtr(const BiteRecipe&)> makeBite{"deathItems", "makeBite"};
  // Gives the first piece of a held item the condition as its effect.
  Entry<void(const ItemPtr&, const std::shared_ptr<magic::ConditionMold>&)> addPieceEffect{"deathItems",
                                                                                          "addPieceEffect"};

  // --- where things go
  // Onto the ground at the party's cell.
  Entry<void(const ItemPtr&)> toGround{"deathItems", "toGround"};
  // Whether the ground at the party's cell holds it.
  Entry<bool(const ItemPtr&)> onGround{"deathItems", "onGround"};
  // Takes it off the actor (what it held or wore).
  Entry<void(Actor&, const ItemPtr&)> takeOff{"deathItems", "takeOff"};
  // The actor's own inventory, in order.
  Entry<std::vector<ItemPtr>(const Actor&)> inventoryOf{"deathItems", "inventoryOf"};
  Entry<void(Actor&, const ItemPtr&)> removeFromInventory{"deathItems", "removeFromInventory"};
  Entry<void(const ItemPtr&, bool inUse)> setInUse{"deathItems", "setInUse"};
  // Out of every hero's inventory.
  Entry<void(const ItemPtr&)> removeFromHeroes{"deathItems", "removeFromHeroes"};
  // Out of the party: removed and unset (a phantom's gear).
  Entry<void(const ItemPtr&)> removeFromParty{"deathItems", "removeFromParty"};
  // The hero whose pack takes new things; null when none.
  Entry<std::shared_ptr<Actor>()> partyCarrier{"deathItems", "partyCarrier"};
  // Into the carrier's pack, combined with its stacks.
  Entry<void(Actor& carrier, const ItemPtr&)> giveTo{"deathItems", "giveTo"};
  // A summoned ally leaves the party's list of heroes.
  Entry<void(const std::shared_ptr<Actor>&)> leaveParty{"deathItems", "leaveParty"};
  // The party's heroes.
  Entry<std::vector<std::shared_ptr<Actor>>()> heroes{"deathItems", "heroes"};
  // The items on a floor's ground (the floor left behind).
  Entry<std::vector<ItemPtr>(const std::shared_ptr<dungeon::Dungeon>&)> groundOf{"deathItems", "groundOf"};
  Entry<std::shared_ptr<Actor>(const ItemPtr&)> corpseOwner{"deathItems", "corpseOwner"};
  Entry<void(const ItemPtr&, const std::shared_ptr<Actor>&)> setCorpseOwner{"deathItems", "setCorpseOwner"};
  Entry<bool(const ItemPtr&)> isCorpse{"deathItems", "isCorpse"};
  Entry<std::shared_ptr<Remains>(const ItemPtr&)> remains{"deathItems", "remains"};
  Entry<void(const ItemPtr&, const std::shared_ptr<Remains>&)> setRemains{"deathItems", "setRemains"};
};

// The one table; emptied between tests.
DeathItems& deathItems();

}  // namespace actors
