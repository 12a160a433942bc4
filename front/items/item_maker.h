#pragma once
// What the actors ask of the item maker: weapons and armour made to order,
// the armour slots and pairs, chest keys, the choice of a foe's weapon
// from its species' crafting profile, and magic ammunition. The item maker
// implements it; actorDeps().itemMaker hands it out.
#include <cstdint>

#include "core/enums.h"
#include "items/craft_details.h"
#include "items/item.h"
#include "items/item_orders.h"

namespace actors {
class Actor;
class Job;
}  // namespace actors

namespace items {

class ItemMaker {
 public:
  virtual ~ItemMaker() = default;

  virtual ItemPtr weapon(const WeaponAttributes& order) = 0;
  // Null when the order cannot be made.
  virtual ItemPtr armor(const ArmorAttributes& order) = 0;
  virtual WearType wearTypeFor(ArmorType type) const = 0;
  // Worn on every free part of its slot (gloves, boots).
  virtual bool isPair(ArmorType type) const = 0;
  virtual ItemPtr chestKey() = 0;
  // The weapon type of a jobless creature, and of a creature with a job.
  virtual WeaponType chooseWeaponForActor(const CraftDetails& profile, const actors::Actor& actor) = 0;
  virtual WeaponType chooseWeapon(const CraftDetails& profile, const actors::Job& job) = 0;
  // Makes the ammunition magic at that level.
  virtual void makeMagicAmmo(Item& ammo, int32_t level) = 0;
};

}  // namespace items
