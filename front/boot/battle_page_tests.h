#pragma once
// A scripted battle for the page tests (only with ?testing=1): the action
// "battle" takes monster type names separated by commas ("Goblin,Goblin";
// a name that is no monster type is warned of on the console and left
// out) and starts a battle of the first player's party, every hero acting
// alone with the test chooser, against those foes. The page's
// &battle=<names> does the same once a run has begun.
#include <string>

namespace game {
class Game;
}

namespace boot {

// The foes named, made from their templates; false when none could be
// made or there is no party.
bool startTestBattle(game::Game& game, const std::string& names);
// Starts the battle named by &battle= once, when the page has it.
void startQueryBattle(game::Game& game);
void exposeBattleToPageTests();

}  // namespace boot
