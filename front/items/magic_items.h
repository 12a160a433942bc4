#pragma once
// Magic weapons, garments and ammunition: rolling perks at a level, the
// names they give, the element, the on-hit condition, and the perks going
// onto the wearer and coming off again.
#include <cstdint>
#include <memory>

#include "core/late_bound.h"
#include "items/item.h"
#include "items/item_perk.h"

namespace magic {
class ConditionMold;
}

namespace items {

// What magic items ask of the condition code: whether an offered
// condition takes hold on a weapon (its weapon acquire chance, one draw),
// its hit chance then set to its weapon hit chance. Fails with
// "magicItemDeps.acquiresOnWeapon has not been wired up yet." until the
// magic module fills it.
struct MagicItemDeps {
  core::LateBound<bool(magic::ConditionMold&)> acquiresOnWeapon{"magicItemDeps", "acquiresOnWeapon"};
};
MagicItemDeps& magicItemDeps();

// Nothing for an item already magic.
void makeMagic(Item& item, int32_t level);
// Only ammunition that is not yet magic.
void makeMagicAmmo(Item& item, int32_t level);
// Always gives an element; names the item after it unless titled.
void addElements(Item& item, bool titled);
void setMagicNamePart(Item& item, const ItemPerk& perk, Piece& piece);
// Of every piece's perks of that name type, the largest bonus + 0.25 x
// skill bonus (the first on ties); null without one.
std::shared_ptr<ItemPerk> getBestPerk(const Item& item, PerkNameType nameType);
// On equipping: the perks come off another host first.
void applyPerks(Item& item, actors::Actor& actor);
// Only when applied and the actor is their host.
void removePerks(Item& item, actors::Actor& actor);
// Runs change with the item's perks taken off its host and put back
// after, so that recomputing an equipped item's values keeps every number
// true.
template <typename Change>
void withPerksOff(Item& item, Change&& change);

namespace detail {
std::shared_ptr<actors::Actor> takePerksOff(Item& item);
void putPerksBack(Item& item, const std::shared_ptr<actors::Actor>& host);
}  // namespace detail

template <typename Change>
void withPerksOff(Item& item, Change&& change) {
  auto host = detail::takePerksOff(item);
  struct Back {
    Item& item;
    std::shared_ptr<actors::Actor> host;
    ~Back() { detail::putPerksBack(item, host); }
  } back{item, host};
  change();
}

}  // namespace items
