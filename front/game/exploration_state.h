#pragma once
// What exploring keeps between steps beside the player record: whether the
// party's cell had been explored before its last arrival, the deepest place
// reached, the steps since the town portal was last opened, and the actions
// of the open exploration menu's rows.
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "dungeon/travel_game.h"

namespace game {

struct ExploreState {
  bool beenHere = false;
  std::optional<dungeon::FloorPoint> deepestPoint;
  int32_t stepsSincePortal = 0;
  // The row actions of the last exploration menu opened, by row id; the
  // menu controller runs the selected one.
  std::vector<std::function<void()>> menuActions;
};

}  // namespace game
