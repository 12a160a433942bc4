#pragma once
// Reading a run back into the game: a save slot of a mode or a listed
// entry, refused with a spoken line when it is of another version; the
// single-use rule of suspend-only runs after it was read; and the stored
// campaign world.
#include <optional>

#include "core/enums.h"
#include "core/task.h"
#include "saves/load_list.h"

namespace game {

class Game;

// After a save was read: a suspend-only run's save is loadable only while
// its run id and load count match the guard keys, which then count the
// load. Throws (the crash path) when they do not.
void loadH(Game& g, bool isAutoSave);
// The newest save of the mode (the campaign when none is given).
core::Task<void> loadGame(Game& g, GameMode mode = GameMode::Campaign);
// That listed save.
core::Task<void> loadGame(Game& g, const saves::SaveEntry& entry);
// The stored world file into the game's world record and the run's floors.
void loadWorld(Game& g);

}  // namespace game
