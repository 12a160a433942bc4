#pragma once
// The game as the menus' navigation rules see it: its driver, its menu
// state and input, this step's keys, and the menus and flows that some
// keys open, which the game's seams carry until their subsystems land.
#include <memory>

#include "menus/menu_context.h"

namespace game {

class Game;

std::unique_ptr<menus::MenuContext> menuContextOf(Game& game);

}  // namespace game
