// The game's music wiring: the intro once, then the title track; exit stops
// every sound.
#include "audio/ambience.h"
#include "audio/music_player.h"
#include "game/game_media.h"
#include "game/game_sound.h"
#include "page/sim/media.h"
#include "game_fixture.h"

namespace {

class GameSoundTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    page::sim::setMediaFile("audio/music/Intro.mp3", 1);
    page::sim::setMediaFile("audio/music/title.mp3", 60);
  }
};

TEST_F(GameSoundTest, TheIntroPlaysOnceThenTheTitleTrackLoops) {
  build();
  game->initialize();
  EXPECT_EQ(audio::musicPlayer().current, "Intro");
  step(30);
  EXPECT_TRUE(game->playingIntro) << "the intro is still playing";
  for (int i = 0; i < 120 && game->playingIntro; ++i) step();
  EXPECT_FALSE(game->playingIntro);
  EXPECT_EQ(audio::musicPlayer().current, "title");
  step(5);
  EXPECT_TRUE(audio::musicPlayer().playing());
  EXPECT_NEAR(audio::musicPlayer().level, 0.2, 1e-12);
  const auto* el = page::sim::mediaElement(audio::musicPlayer().el);
  ASSERT_NE(el, nullptr);
  EXPECT_TRUE(el->loop);

  game->exit();
  EXPECT_FALSE(audio::musicPlayer().current);
  EXPECT_FALSE(game->gameMedia->currentSong);
}

TEST_F(GameSoundTest, TheReplayedIntroIsHeardWithMusicOffAndMutedAgainAfter) {
  saves::Preferences prefs;
  prefs.set("backgroundMusicOff", true);
  saves::LoadedPreferences loaded;
  loaded.prefs = prefs;
  loaded.loaded = true;
  game::GameOptions options;
  options.preferences = loaded;
  started(options);
  EXPECT_FALSE(audio::musicPlayer().current) << "no intro with music off";
  game->replayIntroduction();
  step(3);
  EXPECT_FALSE(audio::musicPlayer().muted);
  EXPECT_GT(audio::musicPlayer().level, 0);
  for (int i = 0; i < 120 && game->playingIntro; ++i) step();
  EXPECT_TRUE(audio::musicPlayer().muted);
  EXPECT_DOUBLE_EQ(audio::musicPlayer().level, 0);
}

}  // namespace
