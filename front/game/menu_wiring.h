#pragma once
// Fills the game's seams of the menu controller and the character menus.
namespace game {

class Game;

void wireMenuController(Game& g);

}  // namespace game
