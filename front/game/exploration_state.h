#pragma once
// What exploring keeps between steps beside the saved player record: the
// ambience loops it has started (never saved: a loaded run starts them
// again on its first floor change) and the actions of the open exploration
// menu's rows.
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "dungeon/travel_game.h"

namespace game {

struct ExploreState {
  // The rain's volume while it plays.
  std::optional<double> rainVolume;
  bool townAmbience = false;
  // The row actions of the last exploration menu opened, by row id; the
  // menu controller runs the selected one.
  std::vector<std::function<void()>> menuActions;
};

}  // namespace game
