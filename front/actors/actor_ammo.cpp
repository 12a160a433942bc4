// The ammunition a missile weapon shoots: the chosen one while it lasts,
// else the first at hand, else an emergency arrow or rock made on the spot.
#include <algorithm>

#include "actors/actor.h"
#include "actors/actor_deps.h"
#include "actors/monster_template.h"
#include "actors/player.h"
#include "items/item_maker.h"
#include "items/party_items.h"
#include "items/quiver.h"

namespace actors {

namespace {

using items::ItemPtr;

bool candidateFor(const items::Item& ammo, const items::Item& weapon) {
  return ammo.type == ItemType::Ammunition && ammo.stackType == weapon.ammoType;
}

// What the actor may shoot from: the party's inventory for a party member,
// else its own.
items::ItemList pool(const Actor& actor) {
  if (actor.controlledBy.lock() || actor.isPlayerCharacter())
    if (auto player = actor.party()) return items::playerInventory(*player).items;
  return actor.inv->items;
}

bool inList(const items::ItemList& list, const ItemPtr& item) {
  return std::find(list.begin(), list.end(), item) != list.end();
}

// The ammunition to shoot without making any; null when there is none.
ItemPtr foundAmmo(const Actor& actor, const ItemPtr& weapon) {
  items::ItemList from = pool(actor);
  const ItemPtr& chosen = actor.chosenAmmo;
  if (chosen && candidateFor(*chosen, *weapon) && (chosen->isOrdinaryAmmo() || chosen->inStack > 0) &&
      (inList(from, chosen) || actor.inv->holds(*chosen)))
    return chosen;
  if (!actor.isPlayerCharacter())
    for (const auto& i : from)
      if (i && candidateFor(*i, *weapon) && i->isSpecialAmmo() && i->inStack > 0) return i;
  for (const auto& i : from)
    if (i && candidateFor(*i, *weapon) && i->isOrdinaryAmmo()) return i;
  return nullptr;
}

}  // namespace

ItemPtr Actor::ensureAmmoFor(const ItemPtr& weapon) {
  if (!weapon || !weapon->usesAmmo) return nullptr;
  ItemPtr ammo = foundAmmo(*this, weapon);
  if (!ammo) {
    WeaponType kind;
    if (weapon->ammoType == StackType::Arrow)
      kind = WeaponType::Arrow;
    else if (weapon->ammoType == StackType::Rock)
      kind = WeaponType::Rock;
    else
      return nullptr;
    MonsterType maker = weapon->parameters.culture;
    if (maker == MonsterType::Unspecified && race)
      if (auto tmpl = actorDeps().monsterTemplate(race->monsterType()))
        maker = actorDeps().getCraftsman(*tmpl).monsterType;
    ammo = actorDeps().itemMaker()->weapon({kind, 1, maker});
    ammo->inStack = 1;
    auto player = party();
    if (player && (controlledBy.lock() || isPlayerCharacter_))
      items::addToQuiver(*player, ammo, items::QuiverSpeech::None);
    else
      inv->add(ammo);
  }
  if (ammo->isOrdinaryAmmo()) ammo->inStack = 1;
  chosenAmmo = ammo;
  return ammo;
}

ItemPtr Actor::usesAmmo() const {
  for (const auto& w : getWieldedWeapons(WeaponPick::NoBody))
    if (w->usesAmmo) return w;
  return nullptr;
}

ItemPtr Actor::needsAmmo() const {
  for (const auto& w : getWieldedWeapons(WeaponPick::NoBody))
    if (w->usesAmmo && !foundAmmo(*this, w)) return w;
  return nullptr;
}

bool Actor::needsToChooseAmmo(const ItemPtr& weapon) const {
  return weapon && weapon->usesAmmo && !foundAmmo(*this, weapon);
}

}  // namespace actors
