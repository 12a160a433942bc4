#pragma once
// The seams still empty: every call site of the game, its wiring and its
// boot whose work belongs to a subsystem not built yet (see seam.h). The
// issue that fills a seam, or replaces it with the real call, takes it off
// this list; a native test fails while the list and the tree disagree, and
// once every subsystem of the game has landed (kEverySubsystemLanded), while
// anything is left on it.
#include <string_view>
#include <vector>

namespace game {
// Set when the last subsystem of the game lands: from then on an empty
// seam is a fault.
inline constexpr bool kEverySubsystemLanded = false;

inline const std::vector<std::string_view> UNFILLED_SEAMS = {
    // Start-up wiring.
    "Game.wireGameTables",
    // The hand-offs of arriving and of the floor changes.
    "Game.tutorialPrompt", "Game.atSunriseDoor", "Game.sunriseDescent",
    "Game.velmoundEscaped",
    "Game.oublietteDescent", "Game.branchDescent",
    // The floors' populations, the labyrinth run and the town.
    "Game.oublietteOffers",
    // Diagnostics and the testing console.
    "Game.startSpokenLineLog", "Game.crashLog", "Game.doConsole", "Game.copyBugReport",
    // The page's composition root.
    "engineWiring.wireModules",
};

}  // namespace game
