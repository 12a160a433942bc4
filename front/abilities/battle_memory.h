#pragma once
// What an ability remembers of one battle only (Restore's uses, the battle
// an unstable form fired in): a count per battle and key, kept while the
// battle runs and forgotten when it completes. Never saved.
#include <cstdint>

namespace combat {
class Encounter;
}

namespace abilities {

// The count of the key in that battle; 0 for a battle not seen.
int32_t battleCount(const combat::Encounter* battle, const void* key);
// Adds one to it.
void countInBattle(combat::Encounter& battle, const void* key);

}  // namespace abilities
