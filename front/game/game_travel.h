#pragma once
// The game as auto-travel sees it: the run's state this step, what the
// party remembers of the floors, a step or a stair taken as the player
// would take it, and speech.
#include <memory>

#include "dungeon/travel_game.h"

namespace game {

class Game;

std::unique_ptr<dungeon::TravelGame> travelGameOf(Game& game);

}  // namespace game
