// Floor changes inside a branch: entering its first floor, and leaving it
// below its bottom or back at its fork.
#include <gtest/gtest.h>

#include "actors/player.h"
#include "combat/encounter_specific.h"
#include "dungeon/branches.h"
#include "game_fixture.h"

namespace {

// The branch forks off at floor 3 and has its bottom at 5, so floors 4 and 5 lie inside it. Each
// test sets the floor the party has arrived on and then calls the floor change, which decides from
// that number whether the branch is entered, kept or left.
class BranchFloorsTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    started();
    player = actors::newPlayer();
    actors::Player::players() = {player};
    game->player = player;
    fork = std::make_shared<dungeon::DungeonBranch>();
    fork->level = 3;
    fork->bottomLevel = 5;
    fork->chosenBranch = std::make_shared<dungeon::DungeonBranchDescription>();
    fork->chosenBranch->name = "dungeon.branches.goblinStronghold";
    fork->chosenBranch->bossBattle = std::make_shared<combat::EncounterSpecific>();
    player->currentDungeonBranch = fork;
  }
  // The branch's name is a text key, so it is resolved here before it goes into the expected
  // sentence.
  std::string branch() const { return line("dungeon.branches.goblinStronghold"); }

  std::shared_ptr<actors::Player> player;
  std::shared_ptr<dungeon::DungeonBranch> fork;
};

TEST_F(BranchFloorsTest, TheFirstFloorDownIsEnteredAndTheFloorBelowTheBottomLeft) {
  // Floor 4 is the fork's level plus one, the only floor where going down announces the branch.
  player->setFloor(4);
  game->changeFloorDown();
  EXPECT_EQ(heard(line("explore.branch.entered", {{"branch", branch()}})), 1);
  EXPECT_EQ(player->currentDungeonBranch, fork);
  player->setFloor(5);
  game->changeFloorDown();
  EXPECT_EQ(heard(line("explore.branch.entered", {{"branch", branch()}})), 1);  // only on the first floor
  // Floor 6 is the first one past the bottom of 5.
  player->setFloor(6);
  game->changeFloorDown();
  EXPECT_EQ(heard(line("explore.branch.left", {{"branch", branch()}})), 1);
  EXPECT_EQ(player->currentDungeonBranch, nullptr);
}

TEST_F(BranchFloorsTest, ClimbingBackToTheForkLeavesTheBranch) {
  // Floor 4 is still above the fork's level of 3, so climbing to it keeps the branch; only
  // arriving on 3 itself clears it.
  player->setFloor(4);
  game->changeFloorUp();
  EXPECT_EQ(player->currentDungeonBranch, fork);
  player->setFloor(3);
  game->changeFloorUp();
  EXPECT_EQ(heard(line("explore.branch.left", {{"branch", branch()}})), 1);
  EXPECT_EQ(player->currentDungeonBranch, nullptr);
}

}  // namespace
