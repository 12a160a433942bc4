#pragma once
// The party's quiver: ordinary arrows and rocks are not counted but kept
// as one graded item per kind, which stands for an unlimited supply and
// which only a better one replaces.
#include "actors/later_types.h"
#include "items/item.h"
#include "items/party_items.h"

namespace items {

enum class QuiverResult { Added, Discarded, Upgraded };

// Adds ordinary ammunition to the quiver of its kind. Discarded leaves the
// quiver as it was (the caller drops the item), as it does, silently,
// when no hero is there to carry it; Upgraded puts the item in
// the old quiver's place, also as every hero's chosen ammunition.
QuiverResult addToQuiver(const actors::Player& player, const ItemPtr& item, QuiverSpeech speech = QuiverSpeech::All);

}  // namespace items
