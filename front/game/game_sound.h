#pragma once
// The game's sound beside the cues: the music seams, the ambience started
// at initialisation and driven every exploring step, the floor's
// soundscape, and the rain and town loops behind exploring's seams.
#include <string>

#include "core/enums.h"

namespace game {

class Game;

// Fills the music and ambience seams of the game (from its construction).
void wireSound(Game& g);

// The exploring step's sounds: each side's state into the ambience and the
// soundscape moved on by one step, only with no battle, input enabled and
// out of town; otherwise both pause.
void doAmbientSounds(Game& g);
// Pauses the ambience loops and the soundscape.
void pauseAmbience(Game& g);
// Stops the soundscape; the next exploring step builds it again (after a
// battle, a room feature's action, or when the run ends).
void stopSoundscape(Game& g);
// A one-shot cue heard from one side of the party.
void playOnSide(Game& g, const std::string& cue, Direction side);

}  // namespace game
