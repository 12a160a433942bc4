/*
 * Drives GameMedia with a music player on the simulated page and counts fade ticks to pin down
 * when a track changes and how loud it becomes. The fixture registers a media file for each listed
 * track except TownTheme, then the tests advance the clock and read the player's current track and
 * level. Player and preferences are shared with GameMedia, so a preference set halfway through a
 * test affects its next call. The last test plays nothing and checks only which track is chosen.
 */
#include "game/game_media.h"

#include <gtest/gtest.h>

#include "page/sim/media.h"
#include "page/sim/sim.h"
#include "support/sim_page.h"

namespace {

using game::BattleMusicQuestion;
using game::GameMedia;
using game::chooseBattleMusic;
using game::themeForAsset;

class GameMediaTest : public SimPageTest {
 protected:
  void SetUp() override {
    SimPageTest::SetUp();
    for (const auto& [role, t] : audio::musicTracks())
      if (t.name != "TownTheme") page::sim::setMediaFile("audio/music/" + t.name + ".mp3", 60);
  }
  // Advances tick by tick until the player's track is the named one.
  int ticksUntilTrack(const std::string& name) {
    // The limit turns a change that never comes into -1, which matches no expected count, instead
    // of an endless loop.
    for (int n = 1; n <= 1000; ++n) {
      page::sim::advance(audio::FADE_TICK_MS);
      if (player.current == name) return n;
    }
    return -1;
  }
  int ticksUntilLevel(double level) {
    for (int n = 1; n <= 1000; ++n) {
      page::sim::advance(audio::FADE_TICK_MS);
      if (player.level >= level) return n;
    }
    return -1;
  }

  audio::MusicPlayer player;
  saves::Preferences prefs;
};

TEST_F(GameMediaTest, ABattleStartFadesWithTheScaledStepThenCutsToTheBattleTrack) {
  prefs.set("backgroundMusic", 0.5);
  GameMedia media(player, prefs);
  media.play(media.upperDungeonBackground);
  page::sim::advance(10);
  // The 0.5 preference lifts the level by as much: UpperDungeon reaches 0.2 in the next test,
  // where the preferences are untouched, and 0.7 here.
  EXPECT_DOUBLE_EQ(player.level, 0.7);
  core::Signal done = media.fadeOutAndGoto(media.currentBattleMusic, audio::FADE_QUICK);
  // currentSong names the new track as soon as the fade begins, while the player keeps the old one
  // until the sixteenth tick.
  EXPECT_EQ(media.currentSong->name, "BattleMusic1");
  EXPECT_EQ(ticksUntilTrack("BattleMusic1"), 16);
  page::sim::advance(1);
  EXPECT_TRUE(done.settled());
  EXPECT_DOUBLE_EQ(player.level, 0.6);
  EXPECT_TRUE(player.playing());
}

TEST_F(GameMediaTest, AVictoryFadesOutBareAndInScaled) {
  GameMedia media(player, prefs);
  media.play(media.battle);
  page::sim::advance(10);
  core::Task<void> back = media.fadeOutAndFadeIn(media.currentTheme, audio::FADE_QUICK);
  EXPECT_EQ(ticksUntilTrack("UpperDungeon"), 4);
  // This count starts at the change of track, so the whole passage takes 4 ticks down and 7 up.
  EXPECT_EQ(ticksUntilLevel(0.2), 7);
  EXPECT_DOUBLE_EQ(player.level, 0.2);
  EXPECT_EQ(media.currentSong->name, "UpperDungeon");
}

TEST_F(GameMediaTest, MusicOffChangesNothingAndNothingPlayingStartsAtOnce) {
  GameMedia media(player, prefs);
  core::Signal first = media.fadeOutAndGoto(media.title, audio::FADE_STANDARD);
  EXPECT_TRUE(first.settled());
  EXPECT_EQ(player.current, "title");
  page::sim::advance(10);
  EXPECT_DOUBLE_EQ(player.level, 0.2);

  prefs.set("backgroundMusicOff", true);
  core::Signal off = media.fadeOutAndGoto(media.battle, audio::FADE_QUICK);
  // The signal comes back settled although nothing was done, so a caller waiting on it is not held
  // up.
  EXPECT_TRUE(off.settled());
  core::Task<void> in = media.fadeOutAndFadeIn(media.battle, audio::FADE_QUICK);
  page::sim::advance(3000);
  EXPECT_EQ(player.current, "title");
  EXPECT_DOUBLE_EQ(player.level, 0.2);
  EXPECT_EQ(media.currentSong->name, "title");
}

TEST_F(GameMediaTest, BattleMusicAndBranchThemes) {
  GameMedia media(player, prefs);
  using Kind = BattleMusicQuestion::Kind;
  struct Case {
    BattleMusicQuestion q;
    const char* track;
  } cases[] = {
      {{Kind::Encounter, std::nullopt, false, false}, "BattleMusic1"},
      {{Kind::Encounter, audio::MusicTrack{"crestum", 0.2}, false, false}, "crestum"},
      {{Kind::Major, std::nullopt, false, false}, "DramaticBattle"},
      {{Kind::WolfRaid, std::nullopt, false, false}, "DramaticBattle"},
      {{Kind::Lair, std::nullopt, true, true}, "TheBattle"},
      {{Kind::Lair, std::nullopt, true, false}, "BattleMusic1"},
  };
  for (const Case& c : cases) {
    // The choice is written into the same media each time, so every case must replace the last
    // one's track. The final lair shows it, going from TheBattle back to BattleMusic1.
    chooseBattleMusic(media, c.q);
    EXPECT_EQ(media.currentBattleMusic.name, c.track);
  }
  // The folder is dropped from the name, a bare name stays as it is, and an empty one gives no
  // theme.
  EXPECT_EQ(themeForAsset("Content/crestum", 0.3)->name, "crestum");
  EXPECT_DOUBLE_EQ(themeForAsset("Content/crestum", 0.3)->volume, 0.3);
  EXPECT_EQ(themeForAsset("MainTheme", 0.2)->name, "MainTheme");
  EXPECT_FALSE(themeForAsset("", 0.2));
}

}  // namespace

