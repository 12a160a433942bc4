/*
 * Chooses the track for a turning point of a run and asks the game's GameMedia for the transition.
 * The functions reach that object through media(), which builds it on first use. Its currentTheme
 * is the shared state: branchMusic sets it, and townMusic and the restoreMusic hook go back to it
 * after the town or a battle. wireOccasionMusic gives the combat and magic code hooks into the
 * same transitions.
 */
#include "game/game_music.h"

#include "audio/soundscape.h"
#include "combat/encounter_creation.h"
#include "combat/victory_outcomes.h"
#include "game/game.h"
#include "game/game_media.h"
#include "magic/magic_deps.h"
#include "saves/host_flags.h"

namespace game {
namespace {

GameMedia& media(Game& g) {
  if (!g.gameMedia) g.gameMedia = std::make_unique<GameMedia>(audio::musicPlayer(), g.preferences);
  return *g.gameMedia;
}

// A track named by the encounter: its row's volume when the table has one.
audio::MusicTrack trackNamed(const std::string& name) {
  for (const auto& [role, t] : audio::musicTracks())
    if (t.name == name) return t;
  // A name without a row still gives a track, with 1 in place of the row's volume.
  return {name, 1};
}

}  // namespace

void runLoadedMusic(Game& g, std::optional<audio::MusicTrack> branchTheme) {
  media(g).play(branchTheme ? *branchTheme : media(g).upperDungeonBackground);
}

core::Signal branchMusic(Game& g, std::optional<audio::MusicTrack> theme) {
  GameMedia& m = media(g);
  // Stored before the fade, because leaving the town and ending a battle read it later to find
  // their way back.
  m.currentTheme = theme ? *theme : m.upperDungeonBackground;
  return m.fadeOutAndGoto(m.currentTheme, audio::FADE_CUT);
}

core::Signal townMusic(Game& g, bool entering) {
  GameMedia& m = media(g);
  return entering ? m.fadeOutAndGoto(m.townTheme, audio::FADE_QUICK)
                  : m.fadeOutAndGoto(m.currentTheme, audio::FADE_STANDARD);
}

core::Signal finalFormMusic(Game& g) {
  return media(g).fadeOutAndGoto(audio::musicTrack("theBattle"), audio::FADE_QUICK);
}

core::Signal campaignWonMusic(Game& g, bool credits) {
  return media(g).fadeOutAndGoto(audio::musicTrack(credits ? "triumph" : "mainTheme"), audio::FADE_QUICK);
}

core::Signal runEndMusic(Game& g, bool victory) {
  return media(g).fadeOutAndGoto(victory ? audio::musicTrack("triumph") : media(g).death, audio::FADE_STANDARD);
}

core::Signal titleAfterRunMusic(Game& g) { return media(g).fadeOutAndGoto(media(g).title, audio::FADE_STANDARD); }

core::Signal escapeMusic(Game& g) { return media(g).player().fadeOut(audio::FADE_QUICK); }

void stopMusic(Game& g) { media(g).stop(); }

void wireOccasionMusic(Game& g) {
  // The hooks are the page's; a game that is gone must not be reached.
  std::weak_ptr<audio::Soundscape> alive = g.soundscape;
  // The weak pointer to the soundscape stands for the game's lifetime and is tested before g is
  // touched. The soundscape must exist before wiring: an empty weak pointer counts as expired, and
  // these hooks would then do nothing.
  combat::encounterHooks().battleMusic = [&g, alive](const std::optional<std::string>& music) {
    if (alive.expired()) return;
    GameMedia& m = media(g);
    m.currentBattleMusic = music ? trackNamed(*music) : m.battle;
    m.fadeOutAndGoto(m.currentBattleMusic, audio::FADE_QUICK);
  };
  combat::encounterHooks().restoreMusic = [&g, alive](double step) {
    if (alive.expired()) return;
    g.startFlow(media(g).fadeOutAndFadeIn(media(g).currentTheme, step));
  };
  combat::outcomeHooks().fadeMusicTo = [&g, alive](const std::string& name) {
    if (alive.expired()) return;
    media(g).fadeOutAndGoto(trackNamed(name), audio::FADE_QUICK);
  };
  // Needs no lifetime test, since it does not use g.
  combat::outcomeHooks().touchPlay = [] { return saves::isTouchPlay(); };
  magic::magicDeps().playFinalBattleMusic.set([&g, alive] {
    if (!alive.expired()) finalFormMusic(g);
  });
}

}  // namespace game
