#pragma once
// The party's floor changes inside a campaign branch: entering its first
// floor (its boss placed on the bottom floor once, its theme), and leaving
// it below its bottom or back up at its fork.
namespace game {

class Game;

void wireBranchFloors(Game& g);

}  // namespace game
