#pragma once
// Lets the page tests drive the game's sound engine by name (only with
// ?testing=1): unlock, play, play and wait, decode every cue, and time the
// start of a cue.
namespace audio {

void exposeToPageTests();

}  // namespace audio
