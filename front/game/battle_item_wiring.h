#pragma once
// The game's battle-command and item-menu seams, filled from the menu
// controller's handlers.
namespace game {

class Game;

void wireBattleAndItemMenus(Game& game);

}  // namespace game
