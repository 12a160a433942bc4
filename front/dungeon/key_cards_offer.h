#pragma once
// The full edition's offer of the key cards won in the Velmound edition:
// which of them may still be offered here, and the record of those that
// were, so that each is offered once.
#include <cstdint>
#include <vector>

namespace dungeon {

class UnlockedList;

// The Velmound edition's held cards, in table order, that this list has
// not unlocked and that were never offered; none when nothing reads.
std::vector<int32_t> velmoundCardsToOffer(const UnlockedList& list);
// Adds the ids to the offered-cards record.
void rememberOfferedCards(const std::vector<int32_t>& ids);

}  // namespace dungeon
