/*
 * Drives the soundscape, which turns the sound sources of a floor into voices that get louder,
 * quieter or silent as the party moves. Each update takes the floor, the party's tile and the
 * seconds passed; from these come the levels, the pauses of looping voices and the countdowns of
 * repeating ones. A stub floor supplies walking distances and a settable number replaces chance,
 * so waits can be computed exactly. The tests at the end check the level, pan and record functions
 * without a page.
 */
#include "audio/soundscape.h"

#include <gtest/gtest.h>

#include <cmath>
#include <algorithm>
#include <cstdlib>

#include "audio/sound_engine.h"
#include "core/embedded.h"
#include "page/sim/audio.h"
#include "page/sim/sim.h"
#include "support/sim_page.h"

namespace {

using audio::TilePosition;

// The cue data is the embedded bank, but the file records are replaced by a single one. Its 88200
// frames at 44100 per second match the 2 seconds that SetUp registers for wind.ogg.
const audio::SoundBank& bank() {
  static const audio::SoundBank b = audio::parseSoundBank(*embeddedFile("audio/bank.json"), R"({
    "wind.wav": {"sha1": "", "frames": 88200, "rate": 44100}
  })");
  return b;
}

// An open floor where every tile is reachable in Manhattan steps, except
// those listed as walled off.
class OpenFloor : public audio::SoundscapeFloor {
 public:
  // A floor is told apart by this pointer, not by its contents, so two OpenFloor objects count as
  // different floors even when both are empty.
  std::shared_ptr<const void> id = std::make_shared<int>(0);
  std::vector<audio::SoundSource> sounds;
  std::vector<TilePosition> unreachable;
  std::shared_ptr<const void> identity() const override { return id; }
  std::vector<audio::SoundSource> sources() const override { return sounds; }
  // Gives one answer per target in the order asked. From 13,8 to 10,10 it is 3 + 2 = 5 steps, and
  // a walled-off tile gives no number.
  std::vector<std::optional<int32_t>> stepsTo(TilePosition from, const std::vector<TilePosition>& targets) const override {
    std::vector<std::optional<int32_t>> out;
    for (const TilePosition& t : targets) {
      bool walled = std::find(unreachable.begin(), unreachable.end(), t) != unreachable.end();
      out.push_back(walled ? std::nullopt : std::optional<int32_t>(std::abs(t.x - from.x) + std::abs(t.y - from.y)));
    }
    return out;
  }
};

class SoundscapeTest : public SimPageTest {
 protected:
  void SetUp() override {
    SimPageTest::SetUp();
    page::sim::setAudioFile("audio/sounds/wind.ogg", 2.0);
    engine = std::make_unique<audio::SoundEngine>(bank(), [] { return 0.0; });
    engine->unlock();
    // The lambda reads u at the moment of each draw, so a test can change it between updates to
    // steer the next wait.
    scape = std::make_unique<audio::Soundscape>(*engine, [this] {
      ++draws;
      return u;
    });
  }
  // Steps of one second each; the cues started meanwhile.
  size_t playsOver(int seconds, TilePosition at) {
    // Nodes made earlier stay in the list, so only those from this index on belong to the steps
    // below.
    size_t before = page::sim::audioNodes().size();
    for (int i = 0; i < seconds; ++i) scape->update(floor, at, 1);
    page::sim::advance(50);
    size_t sources = 0;
    for (size_t i = before; i < page::sim::audioNodes().size(); ++i)
      if (page::sim::audioNodes()[i].kind == "source") ++sources;
    return sources;
  }

  std::unique_ptr<audio::SoundEngine> engine;
  // Built on *engine and declared after it, so it is destroyed first.
  std::unique_ptr<audio::Soundscape> scape;
  OpenFloor floor;
  double u = 0;
  int draws = 0;
};

TEST_F(SoundscapeTest, AContinuousVoiceLoopsAtItsLevelTimesVolumeAndPausesOutOfRange) {
  floor.sounds = {{{10, 10}, audio::soundRecord("wind", std::nullopt, 14.0, 0.6)}};
  scape->update(floor, {13, 8}, 1.0 / 60);
  ASSERT_EQ(scape->voices().size(), 1u);
  const audio::Voice& v = scape->voices()[0];
  ASSERT_TRUE(v.loop);
  // Five steps of a range of 14 cost 30 * 5 / 14 = 10.7 dB, a level of 0.291, and the volume of
  // 0.6 makes it 0.1748.
  EXPECT_NEAR(*v.loop->opts().level, 0.1748, 1e-4);
  EXPECT_DOUBLE_EQ(*v.loop->opts().pan, -0.5);
  EXPECT_EQ(*scape->at(), (audio::TilePosition{13, 8}));
  // Twenty steps is beyond the range of 14. The loop is paused rather than stopped, so coming back
  // can resume the same one.
  scape->update(floor, {10, 30}, 1.0 / 60);
  EXPECT_TRUE(v.loop->isPaused());
  scape->update(floor, {10, 10}, 1.0 / 60);
  EXPECT_FALSE(v.loop->isPaused());
  EXPECT_DOUBLE_EQ(v.level, 1);
  // The handle is copied because stop() empties the voices, after which the reference v must not
  // be used.
  auto loop = v.loop;
  scape->stop();
  EXPECT_TRUE(loop->stopped());
  EXPECT_TRUE(scape->voices().empty());
  EXPECT_FALSE(scape->at());
}

TEST_F(SoundscapeTest, ARepeatingVoiceWaitsWithJitterCountsDownOutOfRangeAndNeverLoops) {
  floor.sounds = {{{10, 10}, audio::soundRecord("wind", 3.0, 8.0, 1.0)}};
  // The first wait is u * every, here 0.5 * 3. Later waits are every * (0.75 + 0.5 * u), so the
  // same u then gives 3.0.
  u = 0.5;
  scape->update(floor, {10, 10}, 0);
  ASSERT_EQ(scape->voices().size(), 1u);
  EXPECT_DOUBLE_EQ(scape->voices()[0].wait, 1.5) << "the first wait is within [0, every)";
  // Jitter bounds: u 0 gives 2.25 s, u just below 1 under 3.75 s.
  scape->update(floor, {10, 10}, 1.5);
  // Changing u here leaves the wait already drawn alone; it counts at the next play.
  u = 0;
  EXPECT_DOUBLE_EQ(scape->voices()[0].wait, 3.0);
  scape->update(floor, {10, 10}, 3.0);
  EXPECT_DOUBLE_EQ(scape->voices()[0].wait, 2.25);
  u = 0.999999;
  scape->update(floor, {10, 10}, 2.25);
  EXPECT_LT(scape->voices()[0].wait, 3.75);
  EXPECT_GE(scape->voices()[0].wait, 3.7499);
  page::sim::advance(50);
  auto sources = page::sim::startedSources();
  // One play for each wait that ran out: after 1.5, 3.0 and 2.25 seconds.
  ASSERT_EQ(sources.size(), 3u);
  for (const auto* s : sources) EXPECT_FALSE(s->settings.loop) << "a looping sound played here would never stop";
  // Out of range it still counts down, and plays nothing.
  double before = scape->voices()[0].wait;
  scape->update(floor, {10, 40}, 1);
  EXPECT_NEAR(scape->voices()[0].wait, before - 1, 1e-12);
  // Ten seconds cover at least two waits, each under 3.75, so the silence comes from the distance
  // and not from a countdown still running.
  EXPECT_EQ(playsOver(10, {10, 40}), 0u);
}

TEST_F(SoundscapeTest, LevelsAreMeasuredOnlyWhenThePartyMovesAndANewFloorRebuilds) {
  floor.sounds = {{{4, 4}, audio::soundRecord("wind", std::nullopt, 12.0, 1.0)}};
  floor.unreachable = {{4, 4}};
  scape->update(floor, {1, 1}, 0);
  EXPECT_DOUBLE_EQ(scape->voices()[0].level, 0);
  EXPECT_FALSE(scape->voices()[0].loop);
  // Opening the way does not change the floor's identity, so the level stays 0 until the party
  // takes a step.
  floor.unreachable.clear();
  scape->update(floor, {1, 1}, 0);
  EXPECT_DOUBLE_EQ(scape->voices()[0].level, 0) << "the same place is not measured again";
  scape->update(floor, {1, 2}, 0);
  EXPECT_GT(scape->voices()[0].level, 0);
  // It has no sources, so the old voice must go even though the party stands on the same tile.
  OpenFloor other;
  scape->update(other, {1, 2}, 0);
  EXPECT_TRUE(scape->voices().empty());
  EXPECT_EQ(scape->floor(), other.id.get());
}

TEST_F(SoundscapeTest, AnUnknownContinuousCueIsTriedOnce) {
  floor.sounds = {{{1, 1}, audio::soundRecord("NoSuchCue", std::nullopt, 12.0, 1.0)}};
  // Thirty updates are half a second of frames; trying the cue again on each would give thirty
  // warnings.
  for (int i = 0; i < 30; ++i) scape->update(floor, {1, 1}, 1.0 / 60);
  int warned = 0;
  for (const auto& l : page::sim::consoleLines()) warned += l.level == "warn" ? 1 : 0;
  EXPECT_EQ(warned, 1);
}

// The level falls evenly in decibels, down to -30 at the range, and is cut to 0 beyond it. A range
// of 0 needs its own answer, since distance / range has no value there. The pan is the column
// offset divided by 6 and limited to 1: 7 against 10 gives -0.5, and 30 against 10 gives 1.
TEST(SoundscapeLevels, LevelByDistanceAndPanByOffset) {
  struct Case {
    const char* what;
    std::optional<int32_t> distance;
    double range;
    double level;
  } cases[] = {
      {"at the voice", 0, 12, 1},
      {"at its range, -30 dB", 12, 12, std::pow(10.0, -1.5)},
      {"one step beyond", 13, 12, 0},
      {"range 0 at the voice", 0, 0, 1},
      {"range 0 one step off", 1, 0, 0},
      {"unreachable", std::nullopt, 12, 0},
      {"the chapel's choir at 5 steps, before its volume", 5, 14, std::pow(10.0, -30.0 * 5 / 14 / 20)},
  };
  for (const Case& c : cases) EXPECT_NEAR(audio::voiceLevel(c.distance, c.range), c.level, 1e-12) << c.what;
  EXPECT_NEAR(audio::voiceLevel(12, 12), 0.0316, 1e-4);
  EXPECT_NEAR(0.6 * audio::voiceLevel(5, 14), 0.1748, 1e-4);
  EXPECT_DOUBLE_EQ(audio::voicePan(16, 10), 1);
  EXPECT_DOUBLE_EQ(audio::voicePan(30, 10), 1);
  EXPECT_DOUBLE_EQ(audio::voicePan(7, 10), -0.5);
  EXPECT_DOUBLE_EQ(audio::voicePan(10, 10), 0);
}

// Absent or unusable values fall back: range to 12, volume to 1, and a negative range to 0. An
// absent every matters most, because it makes the voice a continuous loop instead of a repeated
// cue.
TEST(SoundscapeLevels, SoundRecordsFromData) {
  audio::SoundRecord plain = audio::soundRecord("Choir", std::nullopt, std::nullopt, std::nullopt);
  EXPECT_FALSE(plain.every);
  EXPECT_DOUBLE_EQ(plain.range, 12);
  EXPECT_DOUBLE_EQ(plain.volume, 1);
  audio::SoundRecord odd = audio::soundRecord("web", -3.0, -2.0, std::nan(""));
  EXPECT_FALSE(odd.every) << "an every that is not positive counts as absent";
  EXPECT_DOUBLE_EQ(odd.range, 0);
  EXPECT_DOUBLE_EQ(odd.volume, 1);
  EXPECT_FALSE(audio::soundRecord("web", 0.0, 8.0, 0.6).every);
  EXPECT_FALSE(audio::soundRecord("web", std::nan(""), 8.0, 0.6).every);
}

}  // namespace
