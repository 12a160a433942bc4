#pragma once
// The game's music: the tracks it uses, which theme and battle track are
// current, and the two transitions it fades with. With music off in the
// preferences the transitions change nothing.
#include <optional>
#include <string>

#include "audio/music_player.h"
#include "audio/music_tracks.h"
#include "core/signal.h"
#include "core/task.h"
#include "saves/preferences.h"

namespace game {

class GameMedia {
 public:
  // Defines every track of the table in the player and takes its offset
  // and mute from the preferences. Both must outlive this.
  GameMedia(audio::MusicPlayer& player, const saves::Preferences& prefs);

  void play(const audio::MusicTrack& track, bool loop = true);
  // Fades out (step scaled by 1 + the offset) and cuts to the track; with
  // nothing playing starts it at once.
  core::Signal fadeOutAndGoto(const audio::MusicTrack& track, double step);
  // Fades out with the bare step, then fades the track in with the scaled one.
  core::Task<void> fadeOutAndFadeIn(audio::MusicTrack track, double step);
  void stop();
  void pause() { player_.pause(); }
  void resume() { player_.resume(); }
  audio::MusicPlayer& player() { return player_; }

  const saves::Preferences& prefs;
  audio::MusicTrack intro, title, battle, death, upperDungeonBackground, dramaticBattle, townTheme;
  audio::MusicTrack currentTheme;        // the exploring theme to come back to
  audio::MusicTrack currentBattleMusic;  // what the next battle starts
  std::optional<audio::MusicTrack> currentSong;

 private:
  double scaled(double step) const { return step * (1 + prefs.backgroundMusic()); }
  audio::MusicPlayer& player_;
};

// A branch's theme: its asset text without a leading "Content/", at the
// branch's theme volume; nothing for an empty asset.
std::optional<audio::MusicTrack> themeForAsset(const std::string& asset, double volume);

// What kind of battle is about to start, for its music.
struct BattleMusicQuestion {
  enum class Kind { Encounter, Major, Lair, WolfRaid };
  Kind kind = Kind::Encounter;
  // A random or scripted encounter's own track, when it names one.
  std::optional<audio::MusicTrack> encounterMusic;
  // A lair: the room is a final-battle room with guardians, and the run's
  // final music has been set up.
  bool finalBattleRoom = false;
  bool finalMusicSetUp = false;
};
// Sets currentBattleMusic for the battle.
void chooseBattleMusic(GameMedia& media, const BattleMusicQuestion& battle);

}  // namespace game
