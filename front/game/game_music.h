#pragma once
// The music of the game's occasions: which track each one goes to and how
// fast. The callers are the subsystems that own each occasion; with music
// off every transition here settles at once and changes nothing.
#include <optional>

#include "audio/music_tracks.h"
#include "core/signal.h"

namespace game {

class Game;

// A run loaded: the branch's theme, else the upper dungeon's, played.
void runLoadedMusic(Game& g, std::optional<audio::MusicTrack> branchTheme);
// A branch entered by stairs (its theme) or left (nothing: the upper
// dungeon's); it becomes the current theme, cut to at once.
core::Signal branchMusic(Game& g, std::optional<audio::MusicTrack> theme);
// The town entered (its theme, quickly) or left (the current theme, slowly).
core::Signal townMusic(Game& g, bool entering);
// A foe turned into its final form.
core::Signal finalFormMusic(Game& g);
// The campaign's last battle won: the main theme, or the triumph with the
// credits.
core::Signal campaignWonMusic(Game& g, bool credits);
// The end of a run, awaited: the triumph on victory, else the death track;
// then back to the title.
core::Signal runEndMusic(Game& g, bool victory);
core::Signal titleAfterRunMusic(Game& g);
// The escape from the Velmound: the music fades to silence.
core::Signal escapeMusic(Game& g);
// The main menu's stop before a load.
void stopMusic(Game& g);

// Fills the battle's music hooks (the start's fade to its track, the fade
// back after a victory) and the final-form fade the spells ask for.
void wireOccasionMusic(Game& g);

}  // namespace game
