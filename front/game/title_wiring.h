#pragma once
// The title menus' seams of the game: the main menu, the options menu,
// the new game's hard-mode key and the copy of a score row; and the seams
// of the floors' shops and the town.
namespace game {

class Game;

void wireTitleMenus(Game& g);
// The floors' shops and the town (shop_town_wiring.cpp).
void wireShopsAndTown(Game& g);

}  // namespace game
