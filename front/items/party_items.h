#pragma once
// The party's shared belongings: every hero's items seen as one inventory,
// the carrier whose pack takes new things, removing and dropping items,
// and the spent ammunition a better quiver makes worthless.
#include <memory>
#include <string>

#include "actors/later_types.h"
#include "items/inventory.h"

namespace actors {
class Actor;
}
namespace dungeon {
class Dungeon;
}

namespace items {

// What the party is told when ammunition joins or leaves the quiver: every
// line, only the ready and upgraded lines (after a battle), or nothing.
enum class QuiverSpeech { All, Upgrades, None };

// A new inventory holding every hero's items, in hero order.
Inventory playerInventory(const actors::Player& player);
// The leader, else the first living hero that was not summoned; null when
// none.
std::shared_ptr<actors::Actor> partyCarrier(const actors::Player& player);
// The carrier's inventory, else the first hero's; null without heroes.
std::shared_ptr<Inventory> packOf(const actors::Player& player);
// Whether some hero's inventory holds the very item.
bool partyHolds(const actors::Player& player, const Item& item);

// Takes the item out of every hero's inventory, unless it is a stack of
// more than one.
void playerItemRemoveFrom(const actors::Player& player, const Item& item);
// Takes the item out of every hero's inventory of the first player,
// whatever its stack.
void playerItemRemove(const Item& item);
// Ordinary ammunition goes to the quiver; anything else into the pack,
// which is then combined. False when the party did not take it (no hero to
// carry it, or ammunition no better than the quiver): it stays where it
// was.
bool playerItemAdd(const actors::Player& player, const ItemPtr& item, QuiverSpeech speech = QuiverSpeech::All);
// Drops count of a stack (a new stack on the ground) or the whole item at
// the party's cell, and combines the ground. Spent ammunition is never
// dropped, and fired ammunition with vanishAmmo is lost instead. The
// caller takes an emptied stack or the dropped item from its owner, when
// this answers true; false when nothing left it (no ground, nothing to
// drop), and count never exceeds the stack.
bool dropItem(const actors::Player& player, const ItemPtr& item, int32_t count, bool vanishAmmo);

// The first ordinary ammunition of that kind in the party's inventory.
ItemPtr partyQuiver(const actors::Player& player, StackType kind);
// Ordinary ammunition for which the party has another quiver of its kind
// rated at least as high.
bool isSpentAmmo(const actors::Player& player, const Item& item);
// Takes every spent ammunition item off every tile of the floor (the
// current one when none is given; nothing without one) (spent_ammo.cpp).
void discardSpentAmmo(const actors::Player& player, dungeon::Dungeon* floor = nullptr);

}  // namespace items
