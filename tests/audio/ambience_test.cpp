/*
 * Runs audio::Ambience on a SoundEngine inside the simulated page. initialize creates a wind loop
 * and a door loop for each of four sides, both paused, and update then pauses or resumes them from
 * one SideState per side. The engine has to be unlocked before initialize, and the simulated clock
 * advanced past the file loads, before a loop has a source node to inspect.
 */
#include "audio/ambience.h"

#include <gtest/gtest.h>

#include <cmath>

#include "audio/sound_engine.h"
#include "core/embedded.h"
#include "page/sim/audio.h"
#include "support/sim_page.h"

namespace {

using audio::Side;
using audio::SideState;

const audio::SoundBank& bank() {
  static const audio::SoundBank b = audio::parseSoundBank(*embeddedFile("audio/bank.json"), R"({
    "wind.wav": {"sha1": "", "frames": 88200, "rate": 44100},
    "DOOR CRACKING 9.wav": {"sha1": "", "frames": 44100, "rate": 44100}
  })");
  return b;
}

class AmbienceTest : public SimPageTest {
 protected:
  void SetUp() override {
    SimPageTest::SetUp();
    page::sim::setAudioFile("audio/sounds/wind.ogg", 2.0);
    page::sim::setAudioFile("audio/sounds/DOOR%20CRACKING%209.ogg", 1.0);
    // A constant draw of 0 pins whatever the engine picks at random, so the rates below can be
    // compared exactly.
    engine = std::make_unique<audio::SoundEngine>(bank(), [] { return 0.0; });
  }
  std::unique_ptr<audio::SoundEngine> engine;
};

TEST_F(AmbienceTest, InitialiseStartsEightLoopsPausedWithTheirPitchesAndPans) {
  engine->unlock();
  audio::Ambience a(*engine);
  // The list is ordered North, South, East, West, so the NaN is West's stored volume.
  a.initialize(81, {81, 81, 81, std::nan("")});
  page::sim::advance(50);
  struct Case {
    Side side;
    double pan;
    double rate;
  } cases[] = {{Side::North, 0, 2.0}, {Side::South, 0, 0.5}, {Side::East, 1, 0.5}, {Side::West, -1, 0.5}};
  for (const Case& c : cases) {
    auto wind = a.wind(c.side);
    auto door = a.door(c.side);
    ASSERT_TRUE(wind && door);
    EXPECT_TRUE(wind->isPaused());
    EXPECT_TRUE(door->isPaused());
    EXPECT_DOUBLE_EQ(*wind->opts().pan, c.pan);
    EXPECT_DOUBLE_EQ(*door->opts().pan, c.pan);
    EXPECT_DOUBLE_EQ(*wind->opts().volume, 81) << "a stored volume that is not a number takes the default";
    const auto* source = page::sim::audioNode(wind->sourceNode());
    ASSERT_NE(source, nullptr);
    EXPECT_DOUBLE_EQ(source->settings.rate, c.rate);
    EXPECT_TRUE(source->settings.loop);
  }
  // North's rate of 2.0 against South's 0.5 gives the factor of 4, which is two octaves.
  EXPECT_DOUBLE_EQ(engine->computeRate("wind", a.wind(Side::North)->opts()) /
                       engine->computeRate("wind", a.wind(Side::South)->opts()),
                   4.0);
}

TEST_F(AmbienceTest, EachSideLetsThroughWhatItsStateAllows) {
  engine->unlock();
  audio::Ambience a(*engine);
  a.initialize(81, {81, 81, 81, 81});
  page::sim::advance(50);
  // Open lets the wind through, Door only the door loop, and Wall neither.
  a.update({SideState::Open, SideState::Wall, SideState::Door, SideState::Wall});
  auto heard = [&](const std::shared_ptr<audio::CueInstance>& i) { return !i->isPaused(); };
  EXPECT_TRUE(heard(a.wind(Side::North)));
  EXPECT_FALSE(heard(a.door(Side::North)));
  EXPECT_FALSE(heard(a.wind(Side::South)) || heard(a.door(Side::South)));
  EXPECT_TRUE(heard(a.door(Side::East)));
  EXPECT_FALSE(heard(a.wind(Side::East)));
  EXPECT_FALSE(heard(a.wind(Side::West)) || heard(a.door(Side::West)));
  // The second update reverses earlier choices: North swaps wind for door and East falls silent,
  // so update has to pause loops as well as resume them.
  a.update({SideState::Door, SideState::Open, SideState::Wall, SideState::Open});
  EXPECT_TRUE(heard(a.door(Side::North)) && !heard(a.wind(Side::North)));
  EXPECT_FALSE(heard(a.door(Side::East)));
  a.pauseAll();
  for (Side s : {Side::North, Side::South, Side::East, Side::West})
    EXPECT_FALSE(heard(a.wind(s)) || heard(a.door(s)));
  a.stopAll();
  EXPECT_FALSE(a.wind(Side::North));
}

TEST_F(AmbienceTest, BeforeTheEngineIsReadyTheSlotsStayEmptyAndEverythingIsANoOp) {
  audio::Ambience a(*engine);
  a.initialize(81, {81, 81, 81, 81});
  // play returns null before unlock, so there are no instances and the calls below must tolerate
  // empty slots.
  EXPECT_FALSE(a.wind(Side::North));
  a.update({SideState::Open, SideState::Open, SideState::Open, SideState::Open});
  a.setVolumes(10, {1, 2, 3, 4});
  a.pauseAll();
  a.stopAll();
  a.playPositional("dooropen", Side::East);
  EXPECT_TRUE(page::sim::startedSources().empty());
}

}  // namespace
