/*
 * Runs the music player against a simulated page whose clock moves only when a test calls advance,
 * so fades, fetches and playback can be checked at exact moments. A test registers media files,
 * picks host traits, calls the player and then reads its fields, the media elements, the audio
 * nodes or the console. The traits choose the route the sound takes: straight from the address,
 * through a fetched blob, or through a decoded buffer. The last test leaves the simulation aside
 * and checks the track table against the files on disk.
 */
#include "audio/music_player.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "audio/music_tracks.h"
#include "page/sim/audio.h"
#include "page/sim/media.h"
#include "page/sim/sim.h"
#include "support/sim_page.h"

namespace {

using page::sim::mediaElement;

class MusicPlayerTest : public SimPageTest {
 protected:
  // Four tracks of 30 seconds exist for each test. TownTheme is left out on purpose, so playing it
  // gives the missing-file case.
  void SetUp() override {
    SimPageTest::SetUp();
    for (const char* name : {"title", "UpperDungeon", "BattleMusic1", "Intro"})
      page::sim::setMediaFile(std::string("audio/music/") + name + ".mp3", 30);
  }

  std::vector<std::string> warnings() const {
    std::vector<std::string> out;
    for (const auto& l : page::sim::consoleLines())
      if (l.level == "warn") out.push_back(l.text);
    return out;
  }

  // Ticks of a fade until the level first reaches the value.
  int ticksUntil(audio::MusicPlayer& m, double value) {
    // The limit of 1000 ticks turns a fade that stalls into a result of -1, which fails the
    // comparison instead of hanging the run.
    for (int n = 1; n <= 1000; ++n) {
      page::sim::advance(audio::FADE_TICK_MS);
      if (m.level >= value) return n;
    }
    return -1;
  }

  audio::MusicPlayer p;
};

TEST_F(MusicPlayerTest, EffectiveVolume) {
  struct Case {
    const char* what;
    double base;  // < 0: never defined
    double offset;
    bool muted;
    double expected;
  } cases[] = {
      {"a level at or below nothing is kept audible", 0.1, -0.1, false, 0.05},
      {"muted whatever the offset", 0.1, 0.5, true, 0},
      {"an undefined name counts as 1", -1, -0.3, false, 0.7},
      {"an undefined name is clamped", -1, 0.4, false, 1},
      {"clamped at 1", 0.2, 0.9, false, 1},
      {"an offset that is not a number adds nothing", 0.2, std::nan(""), false, 0.2},
  };
  for (const Case& c : cases) {
    // A fresh player for each case keeps a volume defined for "t" in one row from reaching the
    // rows where the name must be undefined.
    audio::MusicPlayer m;
    if (c.base >= 0) m.defineTrack("t", c.base);
    m.offset = c.offset;
    m.muted = c.muted;
    EXPECT_NEAR(m.effectiveVolume("t"), c.expected, 1e-12) << c.what;
  }
}

TEST_F(MusicPlayerTest, FadeOutTicksFromItsLevelThenStartsTheNextLooping) {
  // From 0.2, a step of 0.03 needs 6.67 ticks and so takes 7, and a step of 3 ends in the first
  // tick. A step of 0.001 would need 200 ticks but takes 40, so each tick lowers the level by at
  // least 0.005.
  struct Case {
    double step;
    int ticks;
  } cases[] = {{0.01, 20}, {0.03, 7}, {3, 1}, {0.001, 40}};
  for (const Case& c : cases) {
    p.defineTrack("title", 0.2);
    p.play("title");
    page::sim::advance(10);
    ASSERT_DOUBLE_EQ(p.level, 0.2);
    core::Signal done = p.fadeOut(c.step, "UpperDungeon");
    int ticks = 0;
    // The next track becomes current when the fade ends, so the name is what ends the count.
    while (p.current == "title" && ticks < 1000) {
      page::sim::advance(audio::FADE_TICK_MS);
      ++ticks;
    }
    EXPECT_EQ(ticks, c.ticks) << c.step;
    EXPECT_TRUE(done.settled());
    ASSERT_EQ(p.current, "UpperDungeon");
    const auto* el = mediaElement(p.el);
    ASSERT_NE(el, nullptr);
    EXPECT_TRUE(el->loop);
    EXPECT_FALSE(el->paused);
    EXPECT_EQ(el->src, "audio/music/UpperDungeon.mp3");
  }
}

TEST_F(MusicPlayerTest, AFadeCancelledByAPlayOrAnotherFadeSettlesItsPromise) {
  p.play("title");
  page::sim::advance(10);
  core::Signal first = p.fadeOut(0.01, "UpperDungeon");
  // The fade starts from level 1, since title has no defined volume here, and at 0.01 a tick it is
  // far from done after 300 ms.
  page::sim::advance(300);
  EXPECT_FALSE(first.settled());
  core::Signal second = p.fadeOut(0.01);
  EXPECT_TRUE(first.settled());
  double before = p.level;
  // One tick falls within these 100 ms. If the first fade's timer were still running, the level
  // would drop by 0.02.
  page::sim::advance(100);
  EXPECT_NEAR(p.level, before - 0.01, 1e-12) << "one fade ticks, not two";
  p.play("BattleMusic1");
  EXPECT_TRUE(second.settled());
  // Long enough for a leftover fade to show itself, either as a level below 1 or as another
  // current track.
  page::sim::advance(2000);
  EXPECT_EQ(p.current, "BattleMusic1");
  EXPECT_DOUBLE_EQ(p.level, 1);
}

TEST_F(MusicPlayerTest, FadeInRisesToTheEffectiveVolume) {
  p.defineTrack("UpperDungeon", 0.2);
  p.fadeIn("UpperDungeon", 0.03);
  EXPECT_DOUBLE_EQ(p.level, 0);
  EXPECT_TRUE(mediaElement(p.el)->muted) << "a level of 0 mutes the element";
  // Six steps of 0.03 reach 0.18 and the seventh would give 0.21, so the last one is cut to the
  // effective volume of 0.2.
  EXPECT_EQ(ticksUntil(p, 0.2), 7);
  EXPECT_DOUBLE_EQ(p.level, 0.2);
  EXPECT_FALSE(mediaElement(p.el)->muted);
  EXPECT_EQ(p.fadeTimer, 0);
}

TEST_F(MusicPlayerTest, PlainBrowserPlaysFromTheAddress) {
  // The file is registered under the escaped address, so the track is found only if the player
  // encodes the space in its name.
  page::sim::setMediaFile("audio/music/The%20Battle.mp3", 30);
  p.play("The Battle");
  page::sim::advance(1);
  EXPECT_EQ(mediaElement(p.el)->src, "audio/music/The%20Battle.mp3");
  EXPECT_TRUE(p.playing());
  EXPECT_FALSE(p.loading);
  for (const std::string& line : page::sim::mediaLog()) EXPECT_NE(line.rfind("fetch", 0), 0u) << line;
}

TEST_F(MusicPlayerTest, HostFetchesTheBytesAndPlaysThemFromABlobReleasedOnStop) {
  page::sim::setHostTraits(page::hostTraitsFor("linux"));
  p.play("title");
  EXPECT_TRUE(p.loading);
  EXPECT_TRUE(p.playing()) << "loading counts as playing";
  page::sim::advance(20);
  EXPECT_FALSE(p.loading);
  const auto* el = mediaElement(p.el);
  ASSERT_EQ(el->src.rfind("blob:", 0), 0u);
  EXPECT_FALSE(el->paused);
  // The address is copied before stop(), because the log check below needs it after the element
  // has been let go.
  std::string blob = el->src;
  p.stop();
  EXPECT_TRUE(page::sim::liveObjectUrls().empty());
  EXPECT_EQ(page::sim::mediaLog().back(), "revoke " + blob);
  EXPECT_FALSE(p.current);
}

TEST_F(MusicPlayerTest, APauseDuringTheFetchStaysSilentUntilResumed) {
  // The two hosts take different routes: linux plays fetched bytes through a media element, ios
  // plays a decoded buffer in an audio context. A pause must outlast the loading on both.
  for (const char* host : {"linux", "ios"}) {
    // The reset also drops what SetUp registered, so the file and the host traits are set again
    // for each round.
    page::sim::reset();
    page::sim::setMediaFile("audio/music/title.mp3", 30);
    page::sim::setHostTraits(page::hostTraitsFor(host));
    page::audio::createContext();
    audio::MusicPlayer m;
    m.defineTrack("title", 0.2);
    m.play("title");
    m.pause();
    EXPECT_FALSE(m.playing()) << host;
    page::sim::advance(50);
    EXPECT_FALSE(m.loading) << host;
    EXPECT_FALSE(m.held) << host;
    EXPECT_FALSE(m.playing()) << host << ": the bytes arrived, the track stays silent";
    m.resume();
    page::sim::advance(50);
    EXPECT_TRUE(m.playing()) << host;
    EXPECT_DOUBLE_EQ(m.level, 0.2) << host;
  }
}

TEST_F(MusicPlayerTest, AMissingTrackWarnsStaysCurrentAndSilentAndTheNextPlayWorks) {
  for (const char* host : {"", "linux"}) {
    page::sim::reset();
    page::sim::setMediaFile("audio/music/title.mp3", 30);
    if (*host) page::sim::setHostTraits(page::hostTraitsFor(host));
    audio::MusicPlayer m;
    m.play("TownTheme");
    page::sim::advance(50);
    ASSERT_EQ(warnings().size(), 1u) << host;
    EXPECT_EQ(warnings()[0].rfind("music TownTheme: ", 0), 0u) << warnings()[0];
    EXPECT_EQ(m.current, "TownTheme");
    EXPECT_FALSE(m.playing());
    m.play("title");
    page::sim::advance(50);
    EXPECT_TRUE(m.playing()) << host;
    EXPECT_EQ(warnings().size(), 1u);
  }
  // The console was reset at the start of each round, so this is the linux warning, where the
  // fetch reports the status. The plain round is held only to the prefix.
  EXPECT_EQ(warnings()[0], "music TownTheme: 404 Not Found");
}

TEST_F(MusicPlayerTest, FailuresOfTheFetchOrThePlayWarnAndNeverHoldAFade) {
  page::sim::setHostTraits(page::hostTraitsFor("linux"));
  page::sim::failMediaFetch("audio/music/Intro.mp3", "TypeError: Failed to fetch");
  p.play("Intro");
  page::sim::advance(50);
  EXPECT_EQ(warnings().back(), "music Intro: TypeError: Failed to fetch");
  EXPECT_FALSE(p.playing());

  page::sim::refuseMediaPlay("NotAllowedError: play() failed");
  p.play("title");
  page::sim::advance(50);
  EXPECT_EQ(warnings().back(), "music title: NotAllowedError: play() failed");
  // The refused track makes no sound, yet a caller waiting on this signal must still be released.
  core::Signal out = p.fadeOut(0.03);
  page::sim::advance(5000);
  EXPECT_TRUE(out.settled());
}

TEST_F(MusicPlayerTest, ATrackReplacedWhileLoadingIsDroppedSilently) {
  page::sim::setHostTraits(page::hostTraitsFor("linux"));
  // Holding the fetches keeps the first one unanswered until the second play has replaced it.
  // TownTheme would then fail with a warning if its late answer were still heeded.
  page::sim::holdMediaFetches(true);
  p.play("TownTheme");
  p.play("title");
  page::sim::holdMediaFetches(false);
  page::sim::advance(50);
  EXPECT_TRUE(warnings().empty());
  EXPECT_EQ(p.current, "title");
  EXPECT_TRUE(p.playing());
  // The single live address belongs to title; a second one would be a blob nobody releases.
  EXPECT_EQ(page::sim::liveObjectUrls().size(), 1u);
}

TEST_F(MusicPlayerTest, ANonLoopingTrackEndsAndStaysCurrent) {
  page::sim::setMediaFile("audio/music/Intro.mp3", 2);
  p.play("Intro", false);
  page::sim::advance(1000);
  EXPECT_TRUE(p.playing());
  // In total 2100 ms have passed, just beyond the 2 seconds of the file.
  page::sim::advance(1100);
  EXPECT_FALSE(p.playing());
  EXPECT_EQ(p.current, "Intro");
}

TEST_F(MusicPlayerTest, TheDecodedTrackKeepsItsPlaceAcrossAPause) {
  page::sim::setHostTraits(page::hostTraitsFor("ios"));
  page::audio::createContext();
  page::sim::setMediaFile("audio/music/title.mp3", 10);
  p.defineTrack("title", 0.2);
  p.play("title");
  page::sim::advance(50);
  ASSERT_TRUE(p.decoded);
  // On this route no media element is made; the volume sits on a gain node instead.
  EXPECT_EQ(p.el, 0);
  EXPECT_DOUBLE_EQ(page::sim::audioNode(p.decoded->gain)->value, 0.2);
  auto started = page::sim::startedSources();
  ASSERT_EQ(started.size(), 1u);
  EXPECT_TRUE(started[0]->settings.loop);
  page::sim::advance(13000);
  p.pause();
  EXPECT_FALSE(p.playing());
  // It started once the bytes were fetched (10 ms) and decoded (10 ms).
  EXPECT_NEAR(p.decoded->offset, 13.03, 1e-9);
  p.resume();
  started = page::sim::startedSources();
  // A Web Audio source can be started only once, so resuming has to create a second one.
  ASSERT_EQ(started.size(), 2u);
  // The stored offset keeps growing across loops: 13.03 seconds into a 10 second buffer is one
  // full turn plus 3.03.
  EXPECT_NEAR(started[1]->offset, 3.03, 1e-9) << "resumes at the offset within the buffer";
  p.stop();
  EXPECT_FALSE(p.decoded);
  EXPECT_TRUE(started[1]->stoppedAt.has_value());
}

TEST(MusicTracks, TheTableAndTheRenderedFiles) {
  const auto& tracks = audio::musicTracks();
  ASSERT_EQ(tracks.size(), 11u);
  EXPECT_DOUBLE_EQ(audio::musicTrack("townTheme").volume, 0.4);
  EXPECT_EQ(audio::musicTrack("death").name, "MusicFiddleLoop");
  namespace fs = std::filesystem;
  const fs::path music = fs::path(AV_MADE_ASSETS) / "audio/music";
  int rendered = 0;
  for (const auto& [role, t] : tracks) {
    // This file is among the rendered tracks, but no role in the table may use it.
    EXPECT_NE(t.name, "ImportantCombat");
    bool present = fs::exists(music / (t.name + ".mp3"));
    EXPECT_EQ(present, t.name != "TownTheme") << t.name;
    // Counts roles whose file is there, not distinct files. With 11 roles and 10 present, exactly
    // one role names TownTheme.
    rendered += present ? 1 : 0;
  }
  EXPECT_EQ(rendered, 10);
  EXPECT_THROW(audio::parseMusicTracks(R"({"x": {"name": "a", "volume": 2}})"), std::exception);
}

}  // namespace
