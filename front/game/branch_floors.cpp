/*
 * Follows the party into and out of a branch by comparing its floor with the fork's level and
 * bottomLevel. The two handlers share the player's currentDungeonBranch, which leave resets, so
 * later floor changes do nothing until a branch is set again. With a fork at level 3 and a bottom
 * at 6, going down to 4 enters, going down to 7 leaves, and going up to 3 leaves as well.
 */
#include "game/branch_floors.h"

#include "actors/player.h"
#include "audio/music_player.h"
#include "combat/encounter_specific.h"
#include "dungeon/branches.h"
#include "dungeon/floors.h"
#include "game/branch_boss.h"
#include "game/game.h"
#include "game/game_media.h"
#include "text/text.h"

namespace game {
namespace {

std::string branchName(const dungeon::DungeonBranchDescription& branch) {
  return branch.name.empty() ? std::string() : text::text(branch.name);
}

void fadeTo(Game& g, const audio::MusicTrack& track) {
  if (!g.gameMedia) return;
  g.gameMedia->currentTheme = track;
  g.startFlow(g.gameMedia->fadeOutAndFadeIn(track, audio::FADE_QUICK));
}

// The party has left the branch: the upper dungeon's theme again.
void leave(Game& g, const dungeon::DungeonBranchDescription& branch) {
  // Has to run before the fade, which takes its track from currentTheme.
  g.setUpperDungeonTheme();
  if (g.gameMedia) fadeTo(g, g.gameMedia->currentTheme);
  g.say("explore.branch.left", {{"branch", branchName(branch)}});
  g.player->currentDungeonBranch.reset();
}

// The boss waits on the bottom floor from the party's first arrival in the
// branch; placed once.
void placeBoss(const dungeon::DungeonBranch& fork, combat::EncounterSpecific& boss) {
  // This flag is what prevents a second placing: the BranchBoss below is built anew on each call,
  // with its own placed flag false.
  if (boss.set) return;
  auto bottom = dungeon::dungeonFloor(fork.bottomLevel);
  if (!bottom) return;
  BranchBoss placing;
  placing.anyRoom = boss.locationType == LocationType::AnyRoom;
  placing.actors = boss.actors;
  placing.encounterText = boss.encounterText.value_or("");
  placing.exploit = boss.encounterExploit.value_or("");
  auto room = placeBranchBoss(*bottom, placing);
  // Without a room the flag stays unset, so the next entry into the branch tries again.
  if (!room) return;
  boss.set = true;
  boss.location = room;
}

}  // namespace

void wireBranchFloors(Game& g) {
  g.changeFloorDown.fill([&g] {
    if (!g.player || !g.player->currentDungeonBranch) return;
    // A copy of its own, because leave resets the player's pointer while the fork is still in use.
    auto fork = g.player->currentDungeonBranch;
    auto branch = fork->chosenBranch;
    if (!branch) return;
    int32_t floor = g.player->floor();
    if (floor > fork->bottomLevel) {
      leave(g, *branch);
      return;
    }
    if (floor - fork->level != 1) return;
    g.say("explore.branch.entered", {{"branch", branchName(*branch)}});
    if (branch->bossBattle) placeBoss(*fork, *branch->bossBattle);
    // When no theme is found for the branch, the music is left as it is.
    if (auto theme = themeForAsset(branch->themeAsset, branch->themeVolume)) fadeTo(g, *theme);
  });
  g.changeFloorUp.fill([&g] {
    if (!g.player || !g.player->currentDungeonBranch) return;
    auto fork = g.player->currentDungeonBranch;
    if (fork->chosenBranch && g.player->floor() <= fork->level) leave(g, *fork->chosenBranch);
  });
}

}  // namespace game
