#pragma once
// Starting a game and what happens when it exits: native speech, the
// store, the wiring, the speech on the page, the input, the game, its
// interface, the speech keys and the pads, and the two loops; at the exit
// everything is let go again, and the app closes (inside the host) or the
// Start button comes back (in a plain browser).
#include "core/task.h"

namespace boot {

// Starts a game; nothing while one runs or is starting.
core::Task<void> startGame();
// In a plain browser: a click on "start", or Enter while it is shown,
// starts the game.
void armStartButton();

}  // namespace boot
