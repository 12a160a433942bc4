/*
 * Steers the music player and remembers in currentSong which track the game last asked for. The
 * preferences are read at each call, so a changed offset or mute reaches the player with the next
 * play. With music off, play still starts the track on a muted player, whereas both fades return
 * without touching the player or currentSong.
 */
#include "game/game_media.h"

namespace game {

GameMedia::GameMedia(audio::MusicPlayer& player, const saves::Preferences& preferences)
    : prefs(preferences),
      intro(audio::musicTrack("intro")),
      title(audio::musicTrack("title")),
      battle(audio::musicTrack("battle")),
      death(audio::musicTrack("death")),
      upperDungeonBackground(audio::musicTrack("upperDungeonBackground")),
      dramaticBattle(audio::musicTrack("dramaticBattle")),
      townTheme(audio::musicTrack("townTheme")),
      currentTheme(upperDungeonBackground),
      currentBattleMusic(battle),
      player_(player) {
  for (const auto& [role, track] : audio::musicTracks()) player_.defineTrack(track.name, track.volume);
  player_.offset = prefs.backgroundMusic();
  player_.muted = prefs.backgroundMusicOff();
}

void GameMedia::play(const audio::MusicTrack& track, bool loop) {
  player_.defineTrack(track.name, track.volume);
  player_.offset = prefs.backgroundMusic();
  player_.muted = prefs.backgroundMusicOff();
  player_.play(track.name, loop);
  currentSong = track;
}

core::Signal GameMedia::fadeOutAndGoto(const audio::MusicTrack& track, double step) {
  if (prefs.backgroundMusicOff()) return core::Signal::settledNow();
  player_.defineTrack(track.name, track.volume);
  if (currentSong && player_.playing()) {
    // Set before the fade ends, so currentSong already names the coming track while the old one
    // fades. With an offset of 0.5, a step of 0.1 becomes 0.15.
    currentSong = track;
    return player_.fadeOut(scaled(step), track.name);
  }
  play(track);
  return core::Signal::settledNow();
}

core::Task<void> GameMedia::fadeOutAndFadeIn(audio::MusicTrack track, double step) {
  if (prefs.backgroundMusicOff()) co_return;
  player_.defineTrack(track.name, track.volume);
  if (currentSong && player_.playing()) {
    core::Signal out = player_.fadeOut(step);
    // The new track is recorded and faded in only after this wait, which is why the coroutine
    // takes the track by value.
    co_await out;
  }
  currentSong = track;
  player_.fadeIn(track.name, scaled(step));
}

void GameMedia::stop() {
  player_.stop();
  currentSong.reset();
}

std::optional<audio::MusicTrack> themeForAsset(const std::string& asset, double volume) {
  if (asset.empty()) return std::nullopt;
  const std::string prefix = "Content/";
  // "Content/Cave" gives "Cave", a name without the prefix stays whole, and a bare "Content/"
  // leaves an empty name, which gives nothing.
  std::string name = asset.rfind(prefix, 0) == 0 ? asset.substr(prefix.size()) : asset;
  if (name.empty()) return std::nullopt;
  return audio::MusicTrack{name, volume};
}

void chooseBattleMusic(GameMedia& media, const BattleMusicQuestion& q) {
  using Kind = BattleMusicQuestion::Kind;
  switch (q.kind) {
    case Kind::Encounter:
      media.currentBattleMusic = q.encounterMusic ? *q.encounterMusic : media.battle;
      break;
    case Kind::Major:
    case Kind::WolfRaid:
      media.currentBattleMusic = media.dramaticBattle;
      break;
    case Kind::Lair:
      // Both flags are needed; a lair with just one of them gets the ordinary battle track.
      media.currentBattleMusic =
          q.finalBattleRoom && q.finalMusicSetUp ? audio::musicTrack("theBattle") : media.battle;
      break;
  }
}

}  // namespace game
