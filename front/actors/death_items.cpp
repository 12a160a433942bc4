#include "actors/death_items.h"

#include "core/global_reset.h"

namespace actors {

namespace {
DeathItems& table() {
  static DeathItems t;
  return t;
}
const core::ResetHook kReset([] { table() = DeathItems(); });
}  // namespace

DeathItems& deathItems() { return table(); }

namespace {
template <typename R, typename... Args>
void inert(core::LateBound<R(Args...)>& entry) {
  if (!entry.wired()) entry.set([](Args...) { return R(); });
}
}  // namespace

void wireDeathItemsToNothing() {
  DeathItems& d = table();
  inert(d.isNaturalWeapon), inert(d.isPhantom), inert(d.isBroken), inert(d.isStack), inert(d.isSpentAmmo);
  inert(d.name), inert(d.makeLeftItem), inert(d.makeBite), inert(d.addPieceEffect), inert(d.toGround);
  inert(d.onGround), inert(d.takeOff), inert(d.inventoryOf), inert(d.removeFromInventory), inert(d.setInUse);
  inert(d.removeFromHeroes), inert(d.removeFromParty), inert(d.partyCarrier), inert(d.giveTo);
  inert(d.leaveParty), inert(d.heroes), inert(d.groundOf), inert(d.corpseOwner), inert(d.setCorpseOwner);
  inert(d.isCorpse), inert(d.remains), inert(d.setRemains);
}

}  // namespace actors
