/*
 * Passes the player's members to a visitor one by one, each with a fixed text key, so a single
 * list serves every visitor that accepts these types. The keys are plain strings, not tied to the
 * member names by the compiler: renaming a member leaves its key as it was.
 */
#pragma once
// The saved fields of the player, by their stored names (part of the save
// format: spellings and underscores stay as they are). The lists of players
// and the current floor are not saved with it.
#include "actors/player.h"

namespace actors {

// Self is deduced, so the same list works on a const player that is only read and on a mutable one
// that is filled in.
template <typename Visitor, typename Self>
void Player::fields(Visitor& v, Self& self) {
  // The order of the heroes carries meaning: the epitaph takes the first slot as the founder.
  v("hero", self.hero);
  v("gold_", self.gold_);
  v("totalGoldHandled", self.totalGoldHandled);
  // The raw score, before finalScore() applies hard mode or cheats; storing the final one would
  // double it again after loading.
  v("score", self.score);
  v("usedCheats", self.usedCheats);
  v("usedCheatsList", self.usedCheatsList);
  v("identifiedGroups", self.identifiedGroups);
  v("position", self.position);
  v("lastPosition", self.lastPosition);
  v("waypoint", self.waypoint);
  v("floor_", self.floor_);
  v("lowestLevel", self.lowestLevel);
  v("currentDungeonBranch", self.currentDungeonBranch);
  v("stepsSinceLastEncounter", self.stepsSinceLastEncounter);
  v("battlesSinceLastAutoSave", self.battlesSinceLastAutoSave);
  v("hasBeenNotifiedForStairwell", self.hasBeenNotifiedForStairwell);
  v("hasHeardRoomName", self.hasHeardRoomName);
  v("knownSecretLocation", self.knownSecretLocation);
  v("knownSecretFloor", self.knownSecretFloor);
  v("beenHere", self.beenHere);
  v("deepestPoint", self.deepestPoint);
  v("unexploredCells", self.unexploredCells);
  // Indexed by floor. After loading, Player::realignStairCells() points these and the downstair
  // cells at the tiles of the loaded floors, and empties entries whose room has no such stair.
  v("upstairCells", self.upstairCells);
  v("downstairCells", self.downstairCells);
  v("killsPerFloor", self.killsPerFloor);
  v("damageByFloor", self.damageByFloor);
  v("hasTownPortal", self.hasTownPortal);
  v("lastTownPortal", self.lastTownPortal);
  v("postionBeforePort", self.postionBeforePort);
  v("floorBeforePort", self.floorBeforePort);
  v("portalOpen", self.portalOpen);
  v("branchBeforePort", self.branchBeforePort);
  v("gameID", self.gameID);
  v("saveVersion", self.saveVersion);
  v("loadID", self.loadID);
  v("questSeed", self.questSeed);
  v("quests", self.quests);
  v("questsCompleted", self.questsCompleted);
  v("exploits", self.exploits);
  v("hardMode", self.hardMode);
  v("defeatedDragon", self.defeatedDragon);
  v("quitGame", self.quitGame);
  v("dateStartedAdventure", self.dateStartedAdventure);
  v("dateEndedAdventure", self.dateEndedAdventure);
  v("mode", self.mode);
  v("oubliette", self.oubliette);
  v("velmound", self.velmound);
  v("lastThemedRoom", self.lastThemedRoom);
  v("chimeras", self.chimeras);
}

}  // namespace actors
