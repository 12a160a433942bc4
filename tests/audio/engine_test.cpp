/*
 * Tests SoundEngine against the simulated page, whose clock, audio graph, file fetches and console
 * lines can all be inspected. The usual path is to unlock the engine, call play, advance the clock
 * past the 10 ms load, and then read the gain, panner and source nodes that the returned instance
 * points to. Random choices come from a number the fixture holds, so gains and rates can be worked
 * out by hand. Failures show up as console warnings and as waits that still settle, so many tests
 * compare the warning list too.
 */
#include "audio/sound_engine.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/embedded.h"
#include "core/random.h"
#include "page/sim/audio.h"
#include "page/sim/sim.h"
#include "support/sim_page.h"

namespace {

using page::sim::audioNode;
using page::sim::startedSources;

// The game's bank with hand-made file records, so the tests do not depend
// on what the sound maker rendered.
const audio::SoundBank& fixtureBank() {
  // Frames divided by rate gives the length in seconds, for example 22050 / 44100 = 0.5. The
  // engine compares this record with the decoded file, so the lengths registered in SetUp have to
  // agree with it.
  static const audio::SoundBank bank = audio::parseSoundBank(*embeddedFile("audio/bank.json"), R"({
    "wind.wav": {"sha1": "", "frames": 88200, "rate": 44100},
    "DOOR CRACKING 9.wav": {"sha1": "", "frames": 44100, "rate": 44100},
    "BatAttack.wav": {"sha1": "", "frames": 41546, "rate": 44100},
    "Step2.wav": {"sha1": "", "frames": 22050, "rate": 44100},
    "Step3.wav": {"sha1": "", "frames": 22050, "rate": 44100},
    "ping.wav": {"sha1": "", "frames": 22050, "rate": 44100},
    "hitthud.wav": {"sha1": "", "frames": 22050, "rate": 44100}
  })");
  return bank;
}

class SoundEngineTest : public SimPageTest {
 protected:
  void SetUp() override {
    // The base class comes first, so that the files below are registered in the page this test
    // uses. BatAttack has a record but no file here, and the fallback test supplies its own copy.
    SimPageTest::SetUp();
    page::sim::setAudioFile("audio/sounds/wind.ogg", 2.0);
    page::sim::setAudioFile("audio/sounds/DOOR%20CRACKING%209.ogg", 1.0);
    page::sim::setAudioFile("audio/sounds/Step2.ogg", 0.5);
    page::sim::setAudioFile("audio/sounds/Step3.ogg", 0.5);
    page::sim::setAudioFile("audio/sounds/ping.ogg", 0.5);
    page::sim::setAudioFile("audio/sounds/hitthud.ogg", 0.5);
  }

  // The engine is built on the first call only, but every call sets draws, so a later engine()
  // puts the draw back to 0.5. The lambda reads draws each time it is asked, which lets a test
  // assign draws directly and affect the next random choice.
  audio::SoundEngine& engine(double u = 0.5) {
    draws = u;
    if (!engine_) engine_ = std::make_unique<audio::SoundEngine>(fixtureBank(), [this] { return draws; });
    return *engine_;
  }

  std::vector<std::string> warnings() const {
    std::vector<std::string> out;
    for (const auto& l : page::sim::consoleLines())
      if (l.level == "warn") out.push_back(l.text);
    return out;
  }

  double draws = 0.5;
  // Declared after draws, so it is destroyed first and the engine's callback can't outlive the
  // number it reads.
  std::unique_ptr<audio::SoundEngine> engine_;
};

TEST_F(SoundEngineTest, GainAndRateForChosenOptions) {
  auto& e = engine(0);
  audio::CueOptions none;
  // Volumes add up in hundredths of a decibel, so the divisor is 2000: -1200 is the sound's own
  // -12 dB and -2516.67 is the low end of the volume curve.
  EXPECT_NEAR(e.computeGain("wind", none), std::pow(10.0, (-1200 - 2516.666504) / 2000), 1e-9);
  EXPECT_NEAR(e.computeGain("wind", none), 0.013857, 1e-6);
  EXPECT_DOUBLE_EQ(e.computeRate("wind", none), 0.5);
  audio::CueOptions loud{.volume = 81, .pitch = 100};
  // The volume curve rises from -2516.67 at 0 to 600 at 100. At 81 it gives 600 - 19 * 31.1667 =
  // 7.83, and 10^((-1200 + 7.83) / 2000) is 0.25346.
  EXPECT_NEAR(e.computeGain("wind", loud), 0.25346, 1e-5);
  // Pitch is in cents, 1200 to the octave. A pitch of 100 adds 1200 and doubles the rate, while
  // leaving it out gave -1200 and half the rate above.
  EXPECT_DOUBLE_EQ(e.computeRate("wind", loud), 2.0);
  // The door creak's spread of [167, 580) cents on top of the pitch curve.
  EXPECT_NEAR(e.computeGain("doorcreak", loud), std::pow(10.0, -1192.1667 / 2000), 1e-5);
  EXPECT_NEAR(e.computeRate("doorcreak", loud), std::pow(2.0, (1200 + 167) / 1200.0), 1e-9);
  draws = 0.999999;
  // A draw just below 1 takes nearly the whole spread: 1200 + 580 = 1780 cents, and 2^(1780 /
  // 1200) is 2.7959.
  EXPECT_NEAR(e.computeRate("doorcreak", loud), 2.7959, 1e-4);
  // Room reverb changes nothing; the global preset is not applied per sound.
  for (double reverb : {0.0, 100.0}) {
    // level is a plain factor on the result, not a decibel value: 0.5 times the gain of Step's -6
    // dB.
    audio::CueOptions step{.level = 0.5, .roomReverb = reverb};
    EXPECT_NEAR(e.computeGain("Step", step), 0.5 * std::pow(10.0, -600 / 2000.0), 1e-9);
    // The draw was left near 1 above. Back at 0 it selects the low end of Step's spread, -100
    // cents.
    draws = 0;
    EXPECT_NEAR(e.computeRate("Step", step), std::pow(2.0, -100 / 1200.0), 1e-12);
  }
  // Size bends creature voices; an unknown sound plays at unity.
  draws = 0.5;
  audio::CueOptions size{.sizePitch = 5};
  // At size 5 the curve gives the upper value of its vertical pair, -516.67. With the 159 cents
  // from the sound itself that makes -357.67 cents, a rate of about 0.81.
  EXPECT_NEAR(e.computeRate("lowcry", size), std::pow(2.0, (159 - 516.666626) / 1200), 1e-9);
  EXPECT_EQ(e.computeGain("no such", none), 1);
  EXPECT_EQ(e.computeRate("no such", none), 1);
}

TEST_F(SoundEngineTest, UnlockBuildsCategoryGainsAndAppliesTheGlobalVolume) {
  auto& e = engine();
  EXPECT_FALSE(e.ready());
  EXPECT_EQ(e.play("ping"), nullptr);  // silent before unlock
  e.unlock();
  ASSERT_TRUE(e.ready());
  // The master already carries the default global volume when unlock returns, without a call to
  // setGlobalVolume.
  EXPECT_NEAR(audioNode(e.master())->value, 1.000173, 1e-6);
  auto global = e.categoryGain("Global");
  auto def = e.categoryGain("Default");
  // The chain is Default or Music into Global, then the master, then the destination, so a change
  // to the master reaches every category.
  EXPECT_EQ(audioNode(def)->outputs, std::vector<page::audio::Node>{global});
  EXPECT_EQ(audioNode(e.categoryGain("Music"))->outputs, std::vector<page::audio::Node>{global});
  EXPECT_EQ(audioNode(global)->outputs, std::vector<page::audio::Node>{e.master()});
  EXPECT_EQ(audioNode(e.master())->outputs, std::vector<page::audio::Node>{page::audio::destination()});
  // An unknown category falls back to Default, so its sound is still routed somewhere.
  EXPECT_EQ(e.categoryGain("Nowhere"), def);
  // The global curve is a straight line from -25 dB at 0 to +6 dB at 100, or -25 + 0.31 * volume.
  // At 80 that is -0.2 dB, a gain of 0.977, and at 80.65 it is almost exactly 0 dB.
  struct Case {
    double volume, gain;
  } cases[] = {{0, 0.056234}, {100, 1.995262}, {80, 0.977237}, {80.65, 1.000173}};
  for (const auto& c : cases) {
    e.setGlobalVolume(c.volume);
    EXPECT_NEAR(audioNode(e.master())->value, c.gain, 1e-6) << c.volume;
  }
  e.setGlobalVolume(std::nan(""));
  // NaN is refused with one warning, and the value from the last row of the table stays.
  EXPECT_EQ(e.getGlobalVolume(), 80.65);
  EXPECT_EQ(warnings().size(), 1u);
}

TEST_F(SoundEngineTest, PlayStartsAfterTheLoadWithItsGainRateAndPan) {
  auto& e = engine(0.25);
  e.unlock();
  auto wind = e.play("wind", {.volume = 81, .pan = 0});
  ASSERT_NE(wind, nullptr);
  EXPECT_TRUE(startedSources().empty());  // still loading
  page::sim::advance(20);
  auto started = startedSources();
  ASSERT_EQ(started.size(), 1u);
  EXPECT_EQ(started[0]->url, "audio/sounds/wind.ogg");
  EXPECT_TRUE(started[0]->settings.loop);
  EXPECT_EQ(started[0]->settings.loopEnd, 0);  // the whole buffer loops: it is as long as its record
  EXPECT_DOUBLE_EQ(started[0]->settings.rate, 0.5);
  // The same sum as for computeGain at volume 81, written out in full: the sound's -1200, plus
  // 600, less 19 steps down the volume curve.
  EXPECT_NEAR(audioNode(wind->gainNode())->value, std::pow(10.0, (-1200 + 600 - (19 * 3116.666504 / 100)) / 2000), 1e-3);
  ASSERT_NE(wind->pannerNode(), 0);  // a pan of 0 counts as given
  EXPECT_EQ(audioNode(wind->pannerNode())->outputs, std::vector<page::audio::Node>{e.categoryGain("Default")});
  wind->setPan(-3);
  // A pan outside -1 to 1 is clamped, not refused.
  EXPECT_EQ(audioNode(wind->pannerNode())->value, -1);
  EXPECT_TRUE(wind->isPlaying());

  auto ping = e.play("ping");  // no pan: no panner, straight into its category
  page::sim::advance(20);
  EXPECT_EQ(ping->pannerNode(), 0);
  EXPECT_EQ(audioNode(ping->gainNode())->outputs, std::vector<page::audio::Node>{e.categoryGain("Default")});
}

TEST_F(SoundEngineTest, WaveChoiceAmongSeveralFollowsTheEngineSource) {
  auto& e = engine();
  e.unlock();
  for (double u : {0.0, 0.49, 0.5, 0.99}) {
    draws = u;
    // The draw is split evenly over the waves. With two of them, anything below 0.5 takes the
    // first and 0.5 itself already takes the second.
    EXPECT_EQ(e.waveFile("Step"), u < 0.5 ? "Step2.wav" : "Step3.wav") << u;
  }
  EXPECT_EQ(e.waveFile("no such"), std::nullopt);
}

TEST_F(SoundEngineTest, UnknownAndSilentCues) {
  auto& e = engine();
  e.unlock();
  EXPECT_EQ(e.play("Debris"), nullptr);  // the cue is "debris"; "Debris" is only its sound
  ASSERT_EQ(warnings(), std::vector<std::string>{"unknown cue Debris"});

  bool ended = false;
  auto cry = e.play("dragoncry", {.onEnded = [&] { ended = true; }});
  ASSERT_NE(cry, nullptr);  // an instance, which never starts
  page::sim::advance(50);
  EXPECT_FALSE(cry->playing());
  // A load that fails does not count as an ending, so onEnded stays uncalled. playAndWait further
  // down still settles, so that a caller isn't left waiting.
  EXPECT_FALSE(ended);
  EXPECT_EQ(warnings().back(), "cue dragoncry: dragoncry.wav: HTTP 404");
  size_t fetches = page::sim::audioFetches().size();
  e.play("dragoncry");
  page::sim::advance(1);
  EXPECT_EQ(page::sim::audioFetches().size(), fetches);  // the failure is cached
  // One warning for the unknown cue and one for each of the two dragoncry plays: the cached
  // failure saves the fetch but is still reported.
  EXPECT_EQ(warnings().size(), 3u);

  auto wait = e.playAndWait("dragoncry");
  page::sim::advance(1);
  EXPECT_TRUE(wait.done());
  EXPECT_TRUE(startedSources().empty());
}

TEST_F(SoundEngineTest, AFileThatDoesNotDecodeFallsBackThenStaysSilent) {
  page::sim::setUndecodableAudioFile("audio/sounds/ping.ogg");
  auto& e = engine();
  e.unlock();
  auto ping = e.play("ping");
  page::sim::advance(50);
  // The ogg copy arrives but can't be decoded, so the engine moves on to m4a and then to wav. The
  // warning names only the last file tried.
  EXPECT_EQ(page::sim::audioFetches(), (std::vector<std::string>{"audio/sounds/ping.ogg", "audio/sounds/ping.m4a",
                                                                 "audio/sounds/ping.wav"}));
  EXPECT_EQ(ping->sourceNode(), 0);
  EXPECT_EQ(warnings(), std::vector<std::string>{"cue ping: ping.wav: HTTP 404"});
  EXPECT_EQ(e.preferredCopy(), "ogg");  // no copy succeeded, so the preference stands
}

TEST_F(SoundEngineTest, BadOptionsAreSilentWithAWarning) {
  auto& e = engine();
  e.unlock();
  // A volume or level that is not finite gives no instance at all, whereas values that are merely
  // out of range, as in the third call, still play.
  EXPECT_EQ(e.play("ping", {.volume = std::nan("")}), nullptr);
  EXPECT_EQ(e.play("ping", {.level = INFINITY}), nullptr);
  auto loud = e.play("ping", {.volume = 140, .pan = 7});
  ASSERT_NE(loud, nullptr);
  page::sim::advance(20);
  EXPECT_EQ(audioNode(loud->pannerNode())->value, 1);
  loud->setVolume(std::nan(""));
  loud->setPitch(std::nan(""));
  // The setter keeps the old value when given NaN. That value is 140 as passed in, so an excessive
  // volume is not clamped in the stored options.
  EXPECT_EQ(loud->getVolume(), 140);
  // Five calls produce six warnings, so a single call can report more than one problem.
  EXPECT_EQ(warnings().size(), 6u);
  // rfind with a start of 0 can only match at the very beginning, which makes it a prefix test.
  for (const auto& w : warnings()) EXPECT_EQ(w.rfind("cue ping: ", 0), 0u) << w;
}

TEST_F(SoundEngineTest, StopWithAFadeRampsAndStopsFiftyMillisecondsLater) {
  auto& e = engine();
  e.unlock();
  auto wind = e.play("wind", {.volume = 81});
  page::sim::advance(20);
  double gain = audioNode(wind->gainNode())->value;
  wind->stop(2);
  EXPECT_FALSE(wind->playing());
  const auto* g = audioNode(wind->gainNode());
  ASSERT_GE(g->events.size(), 2u);
  // The gain is first set to its present value at the present time. A Web Audio ramp runs from the
  // previous event, so without this hold the fade would count from an earlier moment.
  auto hold = g->events[g->events.size() - 2];
  auto ramp = g->events.back();
  EXPECT_EQ(hold.kind, "set");
  EXPECT_DOUBLE_EQ(hold.value, gain);
  EXPECT_DOUBLE_EQ(hold.time, 0.02);
  EXPECT_EQ(ramp.kind, "ramp");
  EXPECT_EQ(ramp.value, 0);
  EXPECT_DOUBLE_EQ(ramp.time, 2.02);
  // The clock stood at 20 ms, so this reaches 2069 ms, one short of the stop at 20 + 2000 + 50.
  page::sim::advance(2049);
  EXPECT_FALSE(audioNode(wind->sourceNode())->stoppedAt);
  page::sim::advance(1);
  EXPECT_DOUBLE_EQ(*audioNode(wind->sourceNode())->stoppedAt, 2.07);
}

TEST_F(SoundEngineTest, StopOrPauseWhileLoading) {
  auto& e = engine(0);
  e.unlock();
  auto stopped = e.play("ping");
  stopped->stop();
  auto paused = e.play("hitthud", {.volume = 50});
  paused->pause();
  page::sim::advance(20);
  // A stop during the load cancels the start altogether. A pause does not: the paused sound's
  // source starts with its gain at 0, and resume only restores the gain.
  EXPECT_EQ(stopped->sourceNode(), 0);  // never sounds
  ASSERT_EQ(startedSources().size(), 1u);
  EXPECT_EQ(audioNode(paused->gainNode())->value, 0);
  EXPECT_FALSE(paused->isPlaying());
  paused->resume();
  EXPECT_NEAR(audioNode(paused->gainNode())->value, e.computeGain("hitthud", paused->opts()), 1e-12);
  EXPECT_TRUE(paused->isPlaying());
}

TEST_F(SoundEngineTest, PlayAndWaitSettlesWhenTheSoundEnds) {
  auto& e = engine();
  auto early = e.playAndWait("ping");  // before unlock: at once
  EXPECT_TRUE(early.done());
  e.unlock();
  int callerEnded = 0;
  auto wait = e.playAndWait("ping", {.loop = true, .onEnded = [&] { ++callerEnded; }});
  page::sim::advance(500);
  EXPECT_FALSE(wait.done());
  // The sound ends at about 510 ms, after the 500 ms already checked and before the 520 ms reached
  // here.
  page::sim::advance(20);  // 10 ms load + 500 ms of sound
  EXPECT_TRUE(wait.done());
  // playAndWait needs the end of the sound for itself, yet the caller's own onEnded still runs,
  // and just once.
  EXPECT_EQ(callerEnded, 1);
  EXPECT_FALSE(startedSources()[0]->settings.loop);  // playAndWait never loops
}

TEST_F(SoundEngineTest, AContextThatCannotStartNeverHoldsAWaitingFlow) {
  page::sim::setAudioCanStart(false);
  auto& e = engine();
  e.unlock();
  auto wait = e.playAndWait("ping");
  page::sim::advance(600);
  EXPECT_FALSE(wait.done());
  // With the context unable to start, no end is reported. A timer settles the wait instead,
  // somewhere between 600 and 800 ms for this half-second sound.
  page::sim::advance(200);  // the end guard
  EXPECT_TRUE(wait.done());
  ASSERT_FALSE(warnings().empty());
  EXPECT_EQ(warnings()[0].rfind("audio: ", 0), 0u);
}

TEST_F(SoundEngineTest, AFileThatNeverArrivesEndsTheWaitWithAWarning) {
  page::sim::setAudioLatency(1e9);
  auto& e = engine();
  e.unlock();
  auto wait = e.playAndWait("ping");
  // A file that is still loading holds the wait for ten seconds at most: it is pending at 9999 ms
  // and settled at 10000.
  page::sim::advance(9999);
  EXPECT_FALSE(wait.done());
  page::sim::advance(1);
  EXPECT_TRUE(wait.done());
  EXPECT_EQ(warnings().back(), "cue ping: its file is still loading; the wait ends");
}

TEST_F(SoundEngineTest, PlaySequenceOnTheSimClock) {
  auto& e = engine(0);
  e.unlock();
  // The number after each cue is the pause in milliseconds before the next entry. hitthud has 0,
  // so the ping after it is played at the same moment.
  auto seq = e.playSequence({{"ping", 100, std::nullopt}, {"hitthud", 0, 2.0}, {"ping", 250, std::nullopt},
                             {"hitthud", 0, std::nullopt}});
  page::sim::advance(99);
  EXPECT_FALSE(seq.done());
  page::sim::advance(1);
  page::sim::advance(250);
  // The sequence is done at 350 ms, when its last cue is played, and does not wait for the sounds
  // to finish.
  EXPECT_TRUE(seq.done());
  page::sim::advance(20);
  auto started = startedSources();
  ASSERT_EQ(started.size(), 4u);
  std::vector<double> at;
  for (const auto* s : started) at.push_back(std::round(*s->startedAt * 1000));
  // A file already loaded starts at once; a new one after its load.
  EXPECT_EQ(at, (std::vector<double>{10, 100, 110, 350}));
}

TEST_F(SoundEngineTest, CompressedCopyFallbackAndPrimingSkipFromTheRecords) {
  // "BatAttack" has no ogg copy here but an m4a one with the encoder's
  // priming frames kept: it starts 1024 frames in, loops for its record.
  page::sim::setAudioFile("audio/sounds/BatAttack.m4a", 43008.0 / 44100);
  auto& e = engine(0);
  e.unlock();
  EXPECT_EQ(e.preferredCopy(), "ogg");
  auto bat = e.play("BatAttack", {.loop = true});
  page::sim::advance(50);
  ASSERT_EQ(startedSources().size(), 1u);
  const auto* s = startedSources()[0];
  // AAC works in blocks of 1024 frames. The 41546 frames fill 41 blocks, 41984 frames, and the
  // decoded 43008 is one block more, so 1024 frames are skipped at the start.
  EXPECT_NEAR(s->offset, 1024.0 / 44100, 1e-12);
  EXPECT_NEAR(s->settings.loopStart, 0.02322, 1e-5);
  EXPECT_NEAR(s->settings.loopEnd - s->settings.loopStart, 41546.0 / 44100, 1e-12);
  // The copy that worked becomes the preference for later files. That is why ping is asked for as
  // m4a first and only then as ogg.
  EXPECT_EQ(e.preferredCopy(), "m4a");
  e.play("ping");
  page::sim::advance(50);
  auto fetches = page::sim::audioFetches();
  EXPECT_EQ(fetches, (std::vector<std::string>{"audio/sounds/BatAttack.ogg", "audio/sounds/BatAttack.m4a",
                                               "audio/sounds/ping.m4a", "audio/sounds/ping.ogg"}));
  // 42496 lies exactly half a block above 41984. The limit itself still counts as no priming, so
  // the comparison has to be strict.
  EXPECT_NEAR(audio::aacPriming({"", 41546, 44100}, 42496.0 / 44100), 0, 0);  // not above padded - 512
}

TEST_F(SoundEngineTest, PlayingInsideASeededBlockLeavesItsDrawsAlone) {
  page::sim::setAudioFile("audio/sounds/Step2.ogg", 0.2);
  audio::SoundEngine own(fixtureBank());  // the engine's own generator, not an injected one
  own.unlock();
  auto seeded = [&](bool withSound) {
    return core::withSeed(7, [&] {
      double a = core::nextRandom();
      if (withSound) {
        own.play("Step");  // a wave choice and a pitch spread
        own.computeRate("doorcreak", {});
      }
      // The second draw is the one that matters: if the engine took numbers from the seeded
      // generator, it would differ between the two runs.
      return std::make_pair(a, core::nextRandom());
    });
  };
  EXPECT_EQ(seeded(true), seeded(false));
}

TEST_F(SoundEngineTest, TheGameEngineStartsAfreshAfterAReset) {
  audio::soundEngine().unlock();
  audio::soundEngine().setGlobalVolume(10);
  EXPECT_TRUE(audio::soundEngine().ready());
  audio::resetSoundEngine();
  EXPECT_FALSE(audio::soundEngine().ready());
  EXPECT_EQ(audio::soundEngine().getGlobalVolume(), 80.65);
  // The shared engine outlives this test, so it is reset again to keep it from passing state on to
  // another.
  audio::resetSoundEngine();
}

// Each check builds a new engine after changing the host, so no earlier choice carries over. The
// knownToPlayOgg trait decides when it is set. With the traits cleared, the result follows what
// was given to setAudioElement.
TEST_F(SoundEngineTest, PreferredCopyByHost) {
  page::HostTraits host;
  host.knownToPlayOgg = true;
  page::sim::setHostTraits(host);
  EXPECT_EQ(audio::SoundEngine(fixtureBank()).preferredCopy(), "ogg");
  host.knownToPlayOgg = false;
  page::sim::setHostTraits(host);
  EXPECT_EQ(audio::SoundEngine(fixtureBank()).preferredCopy(), "m4a");
  page::sim::setHostTraits({});
  page::sim::setAudioElement(true, false);
  EXPECT_EQ(audio::SoundEngine(fixtureBank()).preferredCopy(), "m4a");
  page::sim::setAudioElement(false, false);
  EXPECT_EQ(audio::SoundEngine(fixtureBank()).preferredCopy(), "ogg");
}

TEST_F(SoundEngineTest, VoiceOverBoostOnlyThroughTheShaper) {
  page::HostTraits host;
  host.boostsEffectsUnderVoiceOver = true;
  page::sim::setHostTraits(host);
  auto& e = engine();
  // Called before unlock on purpose: the flag has to be remembered until the audio graph is built
  // and then applied to the shaper.
  e.setVoiceOverActive(true);
  e.unlock();
  ASSERT_NE(e.effectsOutput(), 0);
  EXPECT_EQ(audioNode(e.effectsOutput())->curve.size(), 4097u);
  e.setVoiceOverActive(false);
  // The shaper stays in the graph and only loses its curve. In Web Audio a shaper without a curve
  // passes the signal through unchanged.
  EXPECT_TRUE(audioNode(e.effectsOutput())->curve.empty());
}

TEST_F(SoundEngineTest, PreloadWarnsForEachFailureAndSettles) {
  auto& e = engine();
  e.unlock();
  auto done = e.preload({"ping", "dragoncry", "Surge"});
  page::sim::advance(20);
  EXPECT_TRUE(done.done());
  // ping loads and adds no warning. A failed file doesn't stop the others or keep preload from
  // settling.
  EXPECT_EQ(warnings(), (std::vector<std::string>{"preload dragoncry: dragoncry.wav: HTTP 404",
                                                  "preload Surge: Surge.wav: HTTP 404"}));
}

TEST_F(SoundEngineTest, SetPitchRedrawsTheSpread) {
  auto& e = engine(0);
  e.unlock();
  auto door = e.play("doorcreak", {.volume = 81, .pitch = 100});
  page::sim::advance(20);
  const auto* s = audioNode(door->sourceNode());
  EXPECT_NEAR(s->settings.rate, std::pow(2.0, 1367 / 1200.0), 1e-9);
  // The middle draw gives 167 + 0.5 * 413 = 373.5 cents. A pitch of 0 contributes -1200, so the
  // playing source drops to -826.5 cents, a rate of about 0.62. Had setPitch kept the first draw,
  // the spread would still be 167.
  draws = 0.5;
  door->setPitch(0);
  EXPECT_NEAR(audioNode(door->sourceNode())->settings.rate, std::pow(2.0, (-1200 + 373.5) / 1200.0), 1e-9);
}

}  // namespace
