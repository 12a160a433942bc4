#pragma once
// The exploring command's search: the thief's Locate Secret, run on the
// hero's own ability so that its hunches are counted and saved.

namespace game {

class Game;

// Runs the first hero's Locate Secret on the party's floor; false when no
// hero has one.
bool doLocateSecret(Game& g);

}  // namespace game
