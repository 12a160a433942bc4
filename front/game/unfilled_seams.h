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
    // The party and the player.
    "Game.partyDefeated", "Game.everyHeroDefeated", "Game.leader",
    // The spell tracker.
    "Game.listenToSpellTracker",
    // The battle.
    "Game.battleMenuHandOff", "Game.battleMagicMenu", "Game.battleGet", "Game.battleInventory",
    "Game.battleEquip", "Game.throwAction", "Game.techniques",
    // Exploring the floors.
    "Game.doShop",
    // The hand-offs of arriving and of the floor changes.
    "Game.tutorialPrompt", "Game.atSunriseDoor", "Game.sunriseDescent",
    "Game.oublietteDescent", "Game.branchDescent", "Game.openTown",
    "Game.wearVerdict", "Game.locateSecretUsesLeft",
    // The floors' populations, the labyrinth run and the town.
    "Game.oublietteOffers", "Game.inTown", "Game.setInTown", "Game.closeTownScreen", "Game.doTownMenu",
    "Game.suspendTownSquare", "Game.resumeTownSquare",
    // The character and item menus.
    "Game.inventoryMenu", "Game.wearMenuApplies", "Game.wearMenu",
    "Game.equipmentMenu", "Game.compareMenu",
    "Game.copySelectedScore",
    // The menu controller and the title menus.
    "Game.openMainMenu",
    "Game.openOptionsMenu", "Game.hardModeKey",
    // The settings screens.
    "Game.openPreferencesScreen", "Game.openKeymapEditor", "Game.openKeyList",
    // Diagnostics and the testing console.
    "Game.startSpokenLineLog", "Game.crashLog", "Game.doConsole", "Game.copyBugReport",
    // The page's composition root.
    "engineWiring.wireModules",
    // The boot: the picture, the music player and touch play.
    "boot.createDungeonView", "boot.createTouchPlay",
    "boot.attachTouchPlay", "boot.setTouchPlayOn", "boot.gesturePadToken", "boot.gestureAction",
};

}  // namespace game
