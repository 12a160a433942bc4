/*
 * Connects the game's sound seams to the music player, the ambience loops and the soundscape, and
 * decides on each exploring step what is heard. wireSound() must run first: it creates the
 * ambience and soundscape that the other functions use without a null check. The handlers hold the
 * Game by reference, so they may be called only while it lives.
 */
#include "game/game_sound.h"

#include "actors/player.h"
#include "audio/ambience.h"
#include "audio/music_player.h"
#include "audio/sound_engine.h"
#include "audio/soundscape.h"
#include "game/constants.h"
#include "game/exploration.h"
#include "game/floor_soundscape.h"
#include "game/game.h"
#include "game/game_media.h"
#include "game/game_music.h"

namespace game {
namespace {

// The fixed step of the game's loop, in seconds.
constexpr double kStepSeconds = 1.0 / 60.0;

// West is the default branch, so a value outside the four directions would also map to the west.
audio::Side sideOf(Direction d) {
  switch (d) {
    case Direction::North:
      return audio::Side::North;
    case Direction::South:
      return audio::Side::South;
    case Direction::East:
      return audio::Side::East;
    default:
      return audio::Side::West;
  }
}

audio::SideVolumes winds(double north, double south, double east, double west) { return {north, south, east, west}; }

// The path is tested first: without one the side is a Wall, and the neighbouring cell is not
// looked up.
audio::SideState sideState(const dungeon::Dungeon& floor, dungeon::Point at, Direction d) {
  if (!floor.pathTo(at, d)) return audio::SideState::Wall;
  dungeon::Point next = dungeon::step(at, d);
  return floor.inflatedGrid(next).door ? audio::SideState::Door : audio::SideState::Open;
}

// Builds the GameMedia on first use, so a music seam works even if buildGameMedia was not called
// before it.
GameMedia& media(Game& g) {
  if (!g.gameMedia) g.gameMedia = std::make_unique<GameMedia>(audio::musicPlayer(), g.preferences);
  return *g.gameMedia;
}

}  // namespace

void wireSound(Game& g) {
  g.ambience = std::make_unique<audio::Ambience>(audio::soundEngine());
  g.soundscape = std::make_shared<audio::Soundscape>(audio::soundEngine(), [] { return audio::soundEngine().uniform(); });

  g.startAmbience.fill([&g](double doors, double n, double s, double e, double w) {
    g.ambience->initialize(doors, winds(n, s, e, w));
  });
  g.setLoopVolumes.fill([&g](double doors, double n, double s, double e, double w) {
    g.ambience->setVolumes(doors, winds(n, s, e, w));
  });
  // Stores offset and mute only; refreshing the volume is a separate call, refreshMusicVolume
  // below.
  g.setMusicVolume.fill([](double offset, bool muted) {
    audio::musicPlayer().offset = offset;
    audio::musicPlayer().muted = muted;
  });
  g.buildGameMedia.fill([&g] { g.gameMedia = std::make_unique<GameMedia>(audio::musicPlayer(), g.preferences); });
  // Chooses the theme without calling play().
  g.setUpperDungeonTheme.fill([&g] { media(g).currentTheme = media(g).upperDungeonBackground; });
  g.playIntroTrack.fill([&g] { media(g).play(media(g).intro, false); });
  g.playTitleTrack.fill([&g] { media(g).play(media(g).title); });
  g.musicPlaying.fill([] { return audio::musicPlayer().playing(); });
  g.musicMuted.fill([] { return audio::musicPlayer().muted; });
  g.setMusicMuted.fill([](bool muted) { audio::musicPlayer().muted = muted; });
  g.refreshMusicVolume.fill([] { audio::musicPlayer().refreshVolume(); });
  g.resumeMusic.fill([&g] { media(g).resume(); });
  g.stopSounds.fill([&g] {
    g.ambience->stopAll();
    g.soundscape->stop();
    media(g).stop();
  });
  g.ambientSounds.fill([&g] { doAmbientSounds(g); });
  // The open sky's rain and the town's loop, switched by exploring.
  g.startRain.fill([&g](double volume) { g.ambience->startRain(volume); });
  g.setRainVolume.fill([&g](double volume) { g.ambience->setRainVolume(volume); });
  g.stopRain.fill([&g] { g.ambience->stopRain(); });
  g.startTownAmbience.fill([&g] { g.ambience->startTownLoop(); });
  g.stopTownAmbience.fill([&g] { g.ambience->stopTownLoop(); });
  wireOccasionMusic(g);
}

// The order of the checks decides the outcome: an inactive game stops the soundscape, a battle
// pauses the loops and stops it, and the third check only pauses both.
void doAmbientSounds(Game& g) {
  if (!g.gameActive) {
    stopSoundscape(g);
    return;
  }
  std::shared_ptr<dungeon::Dungeon> floor = partyFloor(g);
  if (g.battleActive()) {
    // A battle may change what the floor's features sound like: the voices
    // are built again on the first step after it.
    g.ambience->pauseAll();
    stopSoundscape(g);
    return;
  }
  // Input being disabled is often brief, so the soundscape is paused here and not stopped.
  if (!floor || !g.player || g.inputDisabled || g.inTown()) {
    pauseAmbience(g);
    return;
  }
  dungeon::Point at = g.player->position;
  // The sides go in the order north, south, east, west.
  g.ambience->update({sideState(*floor, at, Direction::North), sideState(*floor, at, Direction::South),
                      sideState(*floor, at, Direction::East), sideState(*floor, at, Direction::West)});
  // Each call advances the soundscape by 1/60 second, so 60 calls make one second; calling twice
  // in a step would run it at double speed.
  g.soundscape->update(FloorSoundscape(floor), {at.x, at.y}, kStepSeconds);
}

void pauseAmbience(Game& g) {
  g.ambience->pauseAll();
  g.soundscape->pause();
}

void stopSoundscape(Game& g) { g.soundscape->stop(); }

void playOnSide(Game& g, const std::string& cue, Direction side) { g.ambience->playPositional(cue, sideOf(side)); }

}  // namespace game
