#pragma once
// How far the party walks to each roaming major encounter of its floor,
// worked out after every step, so that the game can let one be heard
// while it is near.
#include <cstdint>
#include <memory>
#include <vector>

#include "core/late_bound.h"
#include "dungeon/point.h"

namespace dungeon {
class Dungeon;
}
namespace game {
class GameContext;
}

namespace combat {

// A major encounter and the tile of its lair.
struct MajorEncounterLair {
  std::shared_ptr<void> encounter;
  dungeon::Point lair;
};

// The floor's major encounters; the world's records fill it. Unwired: none.
core::LateBound<std::vector<MajorEncounterLair>(const dungeon::Dungeon&)>& majorEncountersOf();

struct MajorEncounterDistance {
  std::shared_ptr<void> encounter;
  int32_t tiles = 0;  // on the path, both ends counted; 0 when there is none
};
// The distances of the last step, one per major encounter of the floor.
const std::vector<MajorEncounterDistance>& majorEncounterDistances();
// The distance of one encounter, or nothing when it was not measured.
const MajorEncounterDistance* majorEncounterDistance(const void* encounter);

void setMajorEncounterDistances(const game::GameContext& context);
// Forgets the last step's distances (the party leaves the floor).
void clearMajorEncounterDistances();

}  // namespace combat
