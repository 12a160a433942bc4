#pragma once
// The game's settings screens: the preferences screen over the game's
// record, engines and ambience, the keymap editor over its keymap, and the
// key list opened from the game.
namespace game {

class Game;

void wireSettingsScreens(Game& g);

}  // namespace game
