#pragma once
// The pause that game code asks for when a sound or a narration must finish
// before play goes on: requests add up until the game's step takes them.
namespace game {

// Adds ms milliseconds to the pending pause.
void addBusyDelay(double ms);
// The pending pause, which starts again from 0; only the step takes it.
double takeBusyDelay();

}  // namespace game
