/*
 * Keeps a list of path lengths from the player to each major encounter's lair, rebuilt in full by
 * setMajorEncounterDistances. The lairs come from a late-bound function that has to be wired
 * first. Readers get references into the shared state, so a pointer from majorEncounterDistance
 * must not be kept past the next rebuild or clear.
 */
#include "combat/major_encounter_distances.h"

#include "actors/player.h"
#include "core/global_reset.h"
#include "dungeon/dungeon.h"
#include "dungeon/path_finder.h"
#include "game/game_context.h"

namespace combat {
namespace {

struct State {
  core::LateBound<std::vector<MajorEncounterLair>(const dungeon::Dungeon&)> lairs{"combat", "majorEncountersOf"};
  std::vector<MajorEncounterDistance> distances;
};
State& state() {
  static State s;
  return s;
}
// A reset drops the wiring of lairs along with the distances.
const core::ResetHook kReset([] { state() = State{}; });

}  // namespace

core::LateBound<std::vector<MajorEncounterLair>(const dungeon::Dungeon&)>& majorEncountersOf() { return state().lairs; }

const std::vector<MajorEncounterDistance>& majorEncounterDistances() { return state().distances; }

const MajorEncounterDistance* majorEncounterDistance(const void* encounter) {
  for (const auto& d : state().distances)
    if (d.encounter.get() == encounter) return &d;
  return nullptr;
}

void setMajorEncounterDistances(const game::GameContext& context) {
  auto& distances = state().distances;
  // Cleared before the checks, so an early return leaves no stale distances.
  distances.clear();
  auto player = actors::getPlayer();
  auto floor = actors::Player::currentDungeon();
  if (!player || !floor || !state().lairs.wired()) return;
  dungeon::PathFinder& finder = context.pathFinder();
  for (const auto& major : state().lairs(*floor)) {
    finder.findPath(player->position, major.lair);
    distances.push_back({major.encounter, static_cast<int32_t>(finder.path.size())});
    // The path's size has to be read before this.
    finder.clear();
  }
}

void clearMajorEncounterDistances() { state().distances.clear(); }

}  // namespace combat
