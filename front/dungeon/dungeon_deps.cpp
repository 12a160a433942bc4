/*
 * Builds the one service table on first use, with a labyrinth default of nothing, and replaces it
 * on reset.
 */
#include "dungeon/dungeon_deps.h"

#include "core/global_reset.h"

namespace dungeon {

DungeonDeps::DungeonDeps() {
  labyrinthItemMakers.set([](int32_t) { return std::optional<std::vector<MonsterType>>(); });
}

DungeonDeps& dungeonDeps() {
  static DungeonDeps table;
  return table;
}

namespace {
const core::ResetHook kReset([] { dungeonDeps() = DungeonDeps{}; });
}

}  // namespace dungeon
