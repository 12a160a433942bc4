#pragma once
// The game's battle seams filled by the battle: whether a battle runs, its
// step on game time, the turn order, the aim keys of a target menu and the
// heroes' fight, defend and retreat choices.
namespace game {

class Game;

void wireBattleSeams(Game &game);

} // namespace game
