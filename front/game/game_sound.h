#pragma once
// The game's sound beside the cues: the music seams, the ambience started
// at initialisation and driven every exploring step, the floor's
// soundscape, and the rain and town loops that exploring switches.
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

// The floor's rain loop: started (replacing any) at a volume, re-levelled,
// or stopped and forgotten; and the town's loop, on or off.
void startRain(Game& g, double volume);
void setRainVolume(Game& g, double volume);
void stopRain(Game& g);
bool raining(Game& g);
void setTownLoop(Game& g, bool on);
// After a floor change: the rain on the two top floors outside the
// Velmound run (louder on the first), none elsewhere; the town's loop
// exactly while in town.
void setAmbienceLevel(Game& g);

}  // namespace game
