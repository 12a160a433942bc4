#pragma once
// How a run begins and ends on the game: the new campaign, its starting
// party and opening lines, the end of a run with its score and graves, and
// the way back to the title. wireRuns fills the game's endGame seam.
#include <string>

#include "core/task.h"

namespace game {

class Game;

// The run's id: the page's random UUID, or one made of random hex digits
// in the same pattern when the page gives none.
std::string getNewGameID();
// A UUID of version 4 from the random source.
std::string randomGameId();

// A new run of the player's mode; only the campaign is built here.
void startNewGame(Game& g);
// The first hero outfitted for its job, and its wolf beside it.
void setupStartingParty(Game& g);
// The first hero's name and crime, then the mode's opening lines.
void speakIntroduction(Game& g);
// Empties the run: the party, its place, the battle and the world's lists.
void resetParameters(Game& g);

// Once per run: the end of the run, then the score menu, whose rows save
// the grave and go to the title or to a load (a suspend-only save ends
// straight at the title).
core::Task<void> endGame(Game& g);
core::Task<void> endGameFinalize(Game& g);
// The run's entry in the high-score list (kept when higher), then its
// details spoken and copied.
core::Task<void> doScoreDetails(Game& g);
// Copies the text and says whether it was copied; the answer too.
core::Task<bool> copyScoreToClipboard(std::string text);
// The grave a fallen leader leaves, and the graves saved.
void saveBones(Game& g);

void wireRuns(Game& g);

}  // namespace game
