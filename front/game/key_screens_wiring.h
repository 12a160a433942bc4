#pragma once
// The game's two key screens: the keymap editor over the game's keymap and
// preferences, and the key list, opened from the game.
namespace game {

class Game;

void wireKeyScreens(Game& g);

}  // namespace game
