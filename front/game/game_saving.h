#pragma once
// Writing a run: the manual save, the autosave, the save made when the page
// is put away, and the guard keys that let a suspend-only run be loaded
// only once. wireSaving fills the game's seams with them.
#include <cstdint>
#include <optional>
#include <string>

#include "core/enums.h"
#include "game/save_document.h"

namespace game {

class Game;

// The two store names of a mode's guard: its run id and its load count.
struct GuardKeys {
  const char* gameId;
  const char* loadCount;
};
GuardKeys guardKeysFor(GameMode mode);
// A stored count read as a whole number: a minus at most, then digits.
std::optional<int64_t> wholeNumber(const std::string& text);

// A run is going, not ended, no load or battle is under way, the game has
// not exited, and some hero lives.
bool runCanBeSaved(Game& g);
// Before every save: the run's id and load count into the guard keys, and
// the load count into the player. Throws when the stored count is not a
// whole number.
void setRegistryValues(Game& g);
// Where the run is saved and what goes beside it.
SaveEnvironment saveEnvironment(Game& g);

void wireSaving(Game& g);

}  // namespace game
