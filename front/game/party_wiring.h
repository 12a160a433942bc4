#pragma once
// The game's questions about its party: whether it has fallen, who leads it,
// and the defeat that a condition's last tick can bring outside a battle.
namespace game {

class Game;

void wireParty(Game& g);

}  // namespace game
