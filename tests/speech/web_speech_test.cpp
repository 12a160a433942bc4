// The page-synthesis backend against a scripted synthesizer: the voicing,
// the watchdog, the broken latch, skip and cancel, and long or odd lines.
#include <gtest/gtest.h>

#include <cmath>

#include "page/sim/sim.h"
#include "page/sim/speech.h"
#include "speech/web_speech.h"
#include "support/sim_page.h"

using speech::SpeechSettings;
using speech::StatusLine;
using speech::WebSpeech;

namespace {

class WebSpeechTest : public SimPageTest {
 protected:
  // Declared before the synthesizer, whose callback writes to it: members are destroyed in reverse
  // order, so the counter outlives the object that may still report to it.
  int notices = 0;
  SpeechSettings settings;
  WebSpeech synth{[this] { ++notices; }};
};

bool hasWarning(const std::string& prefix) {
  // Searching backwards from position 0 can match only at the very start, which makes this a
  // prefix test. The rest of the message is free to vary.
  for (const auto& l : page::sim::consoleLines())
    if (l.level == "warn" && l.text.rfind(prefix, 0) == 0) return true;
  return false;
}

}  // namespace

// The expected values fit these rules: rate is 1 + 0.15x upwards and 1 / (1 + 0.15|x|) downwards,
// so 2 gives 1.3 and -5 gives 1 / 1.75. Pitch is 1 + x/10 and volume x/100. Each is held within
// bounds: 25 gives the same rate and pitch as 10, and a negative volume gives 0.
TEST(WebSpeechVoicing, MapsRatePitchAndVolumeIntoThePagesRanges) {
  struct Case {
    double in, rate, pitch, volume;
  };
  const Case cases[] = {
      {10, 2.5, 2, 0.1}, {2, 1.3, 1.2, 0.02}, {0, 1, 1, 0}, {-10, 0.4, 0, 0}, {25, 2.5, 2, 0.25}, {-5, 1 / 1.75, 0.5, 0},
  };
  for (const auto& c : cases) {
    EXPECT_NEAR(speech::utteranceRate(c.in), c.rate, 1e-12) << c.in;
    EXPECT_NEAR(speech::utterancePitch(c.in), c.pitch, 1e-12) << c.in;
    EXPECT_NEAR(speech::utteranceVolume(c.in), c.volume, 1e-12) << c.in;
  }
  EXPECT_EQ(speech::utteranceVolume(150), 1);
  // NaN fails every ordered comparison, so a plain clamp could let it through. The neutral rate is
  // expected instead.
  EXPECT_EQ(speech::utteranceRate(NAN), 1);
}

TEST_F(WebSpeechTest, HandsTheUtteranceWithTheVoiceOfExactlyThatName) {
  page::sim::setSpeechVoices({{"Alice", "en-GB", true}, {"Remote", "en-US", false}});
  settings.voiceName = "Alice";
  synth.speak("hello", settings);
  // The name differs only in case and matches nothing. The line is still handed over, but with no
  // voice set, instead of being dropped.
  settings.voiceName = "alice";
  synth.speak("again", settings);
  const auto& u = page::sim::utterances();
  ASSERT_EQ(u.size(), 2u);
  EXPECT_EQ(u[0].voice, std::optional<std::string>("Alice"));
  EXPECT_NEAR(u[0].request.rate, 1.3, 1e-12);
  EXPECT_EQ(u[1].voice, std::nullopt);
  // Remote voices are not offered, though a name can still reach them.
  ASSERT_EQ(synth.voiceList().size(), 1u);
  EXPECT_EQ(synth.voiceList()[0].name, "Alice");
}

TEST_F(WebSpeechTest, TheWatchdogMarksASilentSynthesizerAndReleasesTheLine) {
  page::sim::setSynthScript({std::nullopt, 100, std::nullopt});  // never starts
  auto done = synth.speak("hello", settings);
  // One millisecond short of the 4000 ms limit nothing may have happened yet. The next one marks
  // the voice, settles the line, counts it as unheard and sends one notice, so whoever waits on
  // the line is not held for good.
  page::sim::advance(3999);
  EXPECT_FALSE(synth.unresponsive());
  EXPECT_FALSE(done.settled());
  page::sim::advance(1);
  EXPECT_TRUE(synth.unresponsive());
  EXPECT_TRUE(done.settled());
  EXPECT_EQ(synth.unheardCount(), 1u);
  EXPECT_EQ(notices, 1);
  EXPECT_TRUE(hasWarning("Speech synthesis queued but never started"));
  EXPECT_EQ(synth.status(settings), StatusLine("speech.status.unresponsive"));
  // A late start brings the voice back.
  page::sim::startUtterance(0);
  EXPECT_FALSE(synth.unresponsive());
  EXPECT_TRUE(synth.confirmed());
}

TEST_F(WebSpeechTest, OnceAVoiceHasSpokenAStuckLineIsGivenUpAfterItsDeadline) {
  synth.speak("one", settings);
  page::sim::advance(200);
  ASSERT_TRUE(synth.confirmed());
  page::sim::setSynthScript({0, std::nullopt, std::nullopt});  // starts, never ends
  auto done = synth.speak("two words", settings);
  // The limit comes to 2400 + 5000 = 7400 ms, counted from speak(). The line is still open at 7399
  // ms and settled at 7400.
  double deadline = 4 * 600 + 5000;
  page::sim::advance(deadline - 1);
  EXPECT_FALSE(done.settled());
  EXPECT_FALSE(synth.unresponsive());  // the watchdog is never armed again
  page::sim::advance(1);
  EXPECT_TRUE(done.settled());
  EXPECT_EQ(synth.unheardCount(), 0u);  // it was heard, only its end never came
}

TEST_F(WebSpeechTest, TheFirstRealFailureLatchesBrokenAndCancelErrorsDoNot) {
  struct Case {
    const char* error;
    bool breaks;
  };
  const Case cases[] = {{"interrupted", false}, {"canceled", false}, {"not-allowed", false},
                        {"synthesis-failed", true}, {"audio-busy", true}};
  // Broken is a latch, so each row needs a new synthesizer. The page is reset as well, so that the
  // row's utterance is number 0 again for failUtterance().
  for (const auto& c : cases) {
    page::sim::reset();
    WebSpeech fresh{[] {}};
    auto done = fresh.speak("x", settings);
    page::sim::failUtterance(0, c.error);
    EXPECT_TRUE(done.settled()) << c.error;
    EXPECT_EQ(fresh.broken(), c.breaks) << c.error;
    EXPECT_EQ(fresh.usable(), !c.breaks) << c.error;
  }
  page::sim::reset();

  auto done = synth.speak("x", settings);
  page::sim::failUtterance(0, "synthesis-failed");
  // speak() on a broken synthesizer still hands over an utterance, and so a second failure can
  // occur. The first error is kept and no further notice is sent.
  synth.speak("y", settings);
  page::sim::failUtterance(1, "audio-busy");
  EXPECT_EQ(synth.error(), std::optional<std::string>("synthesis-failed"));
  EXPECT_EQ(notices, 1);
  EXPECT_TRUE(hasWarning("Speech synthesis failed: synthesis-failed"));
  EXPECT_EQ(synth.status(settings), StatusLine("speech.status.synthFailed", "error", "synthesis-failed"));
}

// The status is worked out anew at each call from the page and the settings passed in. Changing
// the voice name or the page's voice list therefore shows at once, without another line being
// spoken. Missing synthesis outranks the rest, even after a voice has been heard.
TEST_F(WebSpeechTest, StatusFollowsTheSynthesizersState) {
  EXPECT_EQ(synth.status(settings), StatusLine("speech.status.waiting"));
  page::sim::setSpeechVoices({{"A", "en", true}, {"B", "fr", true}});
  EXPECT_EQ(synth.status(settings), StatusLine("speech.status.voicesAvailable", "count", 2.0));
  synth.speak("x", settings);
  page::sim::advance(1);
  EXPECT_EQ(synth.status(settings), StatusLine("speech.status.speakingWithBrowserDefault"));
  settings.voiceName = "B";
  EXPECT_EQ(synth.status(settings), StatusLine("speech.status.speakingWith", "voice", "B"));
  page::sim::setSpeechVoices({});
  settings.voiceName.reset();
  EXPECT_EQ(synth.status(settings), StatusLine("speech.status.speakingWithSystemVoice"));
  page::sim::setSpeechSynthesis(false);
  EXPECT_EQ(synth.status(settings), StatusLine("speech.status.noSynth"));
  EXPECT_FALSE(synth.usable());
}

TEST_F(WebSpeechTest, SkipAndCancelSettleTheLineAndHoldTheGateForOneTimerTurn) {
  EXPECT_FALSE(synth.skip());
  auto first = synth.speak("x", settings);
  EXPECT_TRUE(synth.skip());
  EXPECT_TRUE(first.settled());
  EXPECT_EQ(page::sim::speechCancelCount(), 1);
  // The line is settled at once, but the gate opens only when the timers next run. A caller that
  // goes on after a skip must wait for ready() and not merely for the line.
  EXPECT_FALSE(synth.ready().settled());
  page::sim::advance(0);
  EXPECT_TRUE(synth.ready().settled());
  EXPECT_FALSE(synth.skip());

  auto a = synth.speak("a", settings);
  auto b = synth.speak("b", settings);
  // Cancelling has to settle the waiting line as well as the one in front, or whoever waits on "b"
  // would never go on.
  synth.cancel();
  EXPECT_TRUE(a.settled());
  EXPECT_TRUE(b.settled());
  page::sim::advance(10);
  EXPECT_FALSE(synth.broken());  // the "interrupted" and "canceled" that follow
}

TEST_F(WebSpeechTest, AVeryLongLineIsHandedOverInPiecesAndEndsWithTheLast) {
  // Each round adds 7 bytes, since the accented letter takes two in UTF-8, so the line ends up at
  // 100002 bytes. The limit on a piece is also checked in bytes, not in characters.
  std::string line;
  while (line.size() < 100000) line += "word\xC3\xA9 ";
  auto done = synth.speak(line, settings);
  const auto& u = page::sim::utterances();
  ASSERT_GT(u.size(), 1u);
  std::string joined;
  for (const auto& piece : u) {
    EXPECT_LE(piece.request.text.size(), WebSpeech::kMaxUtteranceBytes);
    joined += piece.request.text;
  }
  EXPECT_EQ(joined, line);
  // The pieces are spoken one after another at 100 ms each, so n pieces end at 100n ms. The line
  // must not settle with any piece before the last.
  page::sim::advance(100.0 * static_cast<double>(u.size()) - 1);
  EXPECT_FALSE(done.settled());
  page::sim::advance(1);
  EXPECT_TRUE(done.settled());
}

TEST_F(WebSpeechTest, ControlCharactersAndNulAreSentAsSpaces) {
  // The length is passed because a C string would end at the NUL. The literal is split after \x07
  // because a hex escape swallows all the hex digits that follow, and "c" is one. Of the control
  // characters here, only the newline is sent unchanged.
  std::string line("a\0b\x07" "c\nd", 7);
  auto done = synth.speak(line, settings);
  EXPECT_EQ(page::sim::utterances().at(0).request.text, "a b c\nd");
  page::sim::advance(100);
  EXPECT_TRUE(done.settled());
  EXPECT_FALSE(synth.broken());
}
