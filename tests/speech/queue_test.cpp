// The manager's queue: order, interruption by generation, waiting,
// blocking lines, the transcript and the choice of backend.
#include <gtest/gtest.h>

#include "page/sim/sim.h"
#include "speech/compose.h"
#include "speech_fixture.h"

using speech::SpeakOptions;
using speech::SpeechMode;

namespace {
SpeakOptions interrupting() {
  SpeakOptions o;
  o.interrupt = true;
  return o;
}
}  // namespace

// Three lines are said at once, but the synthesizer holds just one utterance at a time. After A's
// 100 ms B is speaking, and the further 500 ms leave ample time for the remaining two.
TEST_F(SpeechTest, MessagesSpeakOneAtATimeInTheOrderSaid) {
  manager->speak("A");
  manager->speak("B");
  manager->speak("C");
  page::sim::runPending();
  // The synthesizer speaks 100 ms per utterance; the next is handed over
  // only when the one before has ended.
  EXPECT_EQ(synthTexts(), (std::vector<std::string>{"A"}));
  EXPECT_TRUE(manager->speaking());
  page::sim::advance(100);
  EXPECT_EQ(synthTexts(), (std::vector<std::string>{"A", "B"}));
  EXPECT_EQ(synthStates(), (std::vector<std::string>{"ended", "speaking"}));
  page::sim::advance(500);
  EXPECT_EQ(synthTexts(), (std::vector<std::string>{"A", "B", "C"}));
  EXPECT_EQ(synthStates(), (std::vector<std::string>{"ended", "ended", "ended"}));
  EXPECT_FALSE(manager->speaking());
}

TEST_F(SpeechTest, AnInterruptionCutsTheCurrentLineDropsTheQueuedOnesAndSpeaksNext) {
  manager->speak("A");
  manager->speak("B");
  auto waitC = manager->speakAndWait("C");
  // A took the first 100 ms, so at 150 ms B is halfway through and C is still queued: the
  // interruption meets one line being spoken and one waiting.
  page::sim::advance(150);  // B speaks
  ASSERT_EQ(synthStates(), (std::vector<std::string>{"ended", "speaking"}));
  manager->speak("D", interrupting());
  page::sim::advance(1000);
  EXPECT_EQ(synthTexts(), (std::vector<std::string>{"A", "B", "D"}));
  EXPECT_EQ(page::sim::utterances()[1].error, "interrupted");
  // Index 2 is D, because the dropped C never became an utterance.
  EXPECT_EQ(page::sim::utterances()[2].state, "ended");
  // C's waiter is released although C was never spoken.
  EXPECT_TRUE(waitC.done());
  EXPECT_FALSE(manager->speaking());
  // Every line is still in the transcript, in the order said.
  EXPECT_EQ(transcriptTexts(), (std::vector<std::string>{"A", "B", "C", "D"}));
}

// Running pending work does not move the clock, so "first" is still within its 300 ms and the
// waiter stays open until the cancel. The later 5000 ms are far beyond any estimate here and would
// bring "dropped" out if it were still queued.
TEST_F(SpeechTest, AWaiterOnADroppedLineSettlesWithoutTheLineBeingSpoken) {
  manager->settings.mode = SpeechMode::ScreenReader;
  manager->speak("first");
  auto waiter = manager->speakAndWait("dropped");
  page::sim::runPending();
  EXPECT_FALSE(waiter.done());
  manager->cancel();
  page::sim::runPending();
  EXPECT_TRUE(waiter.done());
  page::sim::advance(5000);
  EXPECT_EQ(live.text(), "");  // cancel emptied it, and "dropped" never came
}

// The mode is read when a line is taken from the queue. B was said in synthesizer mode, but the
// change made while A speaks already applies to it.
TEST_F(SpeechTest, TheBackendIsChosenWhenTheLineComesUpNotWhenItWasSaid) {
  manager->speak("A");
  manager->speak("B");
  page::sim::runPending();
  manager->settings.mode = SpeechMode::ScreenReader;
  page::sim::advance(100);  // A ends; B goes to the live region
  EXPECT_EQ(synthTexts(), (std::vector<std::string>{"A"}));
  EXPECT_EQ(live.text(), "B");
}

// The gate opens when the blocking line ends: closed at 50 ms of A's 100, open by 110. The second
// half queues the blocking line behind an ordinary one, so cancel drops it before it was ever
// spoken.
TEST_F(SpeechTest, BlockingLinesHoldTheGateAndIdleUntilSpokenOrDropped) {
  auto early = manager->idle();
  EXPECT_TRUE(early.done());  // nothing blocks

  manager->speakBlocking("A");
  EXPECT_TRUE(manager->blockingBusy());
  auto waiting = manager->idle();
  page::sim::advance(50);
  EXPECT_FALSE(waiting.done());
  page::sim::advance(60);
  EXPECT_FALSE(manager->blockingBusy());
  EXPECT_TRUE(waiting.done());

  // A blocking line that is dropped releases the gate too.
  manager->speak("B");
  manager->speakBlocking("C");
  auto second = manager->idle();
  manager->cancel();
  page::sim::runPending();
  EXPECT_FALSE(manager->blockingBusy());
  EXPECT_TRUE(second.done());
}

TEST_F(SpeechTest, TheTranscriptKeepsTheLast200LinesAndScrollsToTheEnd) {
  manager->settings.mode = SpeechMode::ScreenReader;
  // The clock does not move in this loop, so nearly all lines are still queued when the transcript
  // is read. It is filled when a line is said, and with 250 lines the first 50, m0 to m49, have
  // been removed.
  for (int i = 0; i < 250; ++i) manager->speak("m" + std::to_string(i));
  auto lines = transcriptTexts();
  ASSERT_EQ(lines.size(), 200u);
  EXPECT_EQ(lines.front(), "m50");
  EXPECT_EQ(lines.back(), "m249");
  page::sim::runPending();
  EXPECT_TRUE(page::sim::scrolledToEnd(transcript));
  EXPECT_EQ(page::sim::childrenOf(transcript).back().tag, "p");
}

// Blank text takes its turn in the queue and its place in the transcript like any other line; only
// the history leaves it out.
TEST_F(SpeechTest, BlankLinesGetAParagraphAndATurnButNoHistory) {
  manager->settings.mode = SpeechMode::ScreenReader;
  manager->speak("");
  manager->speak("   ");
  manager->speak("said");
  EXPECT_EQ(transcriptTexts(), (std::vector<std::string>{"", "   ", "said"}));
  EXPECT_EQ(manager->history().messages(), (std::deque<std::string>{"said"}));
  EXPECT_EQ(page::sim::childrenOf(live).size(), 1u);  // the empty line has its turn
  // The extra 5 ms cover the step from one line to the next. The region then shows the three
  // spaces, with the suffix because it is the second line written.
  page::sim::advance(305);  // counted as one word: 300 ms
  EXPECT_EQ(live.text(), "   \u200B");
}

TEST_F(SpeechTest, ListenersHearEveryComposedLineUntilTheyUnsubscribe) {
  std::vector<std::string> heard;
  // The listener refers to a local vector, so it has to be unsubscribed before the test ends. It
  // hears the text after the slots are filled, and empty lines as well.
  auto stop = manager->onSpeak([&](const std::string& m) { heard.push_back(m); });
  SpeakOptions o;
  o.vars = {std::string("Kara")};
  manager->speak("|0| waves.", o);
  manager->speak("", {});
  stop();
  manager->speak("unheard");
  EXPECT_EQ(heard, (std::vector<std::string>{"Kara waves.", ""}));
}

TEST(Compose, FillsPresentNonEmptySlotsOnly) {
  struct Case {
    const char* text;
    std::vector<std::optional<std::string>> vars;
    const char* expected;
  };
  // An empty or absent value leaves its slot as written, as does an index beyond the list. In the
  // third row two adjoining slots are both filled, and the 10 is read as one number, not as slot 1
  // or 0.
  const Case cases[] = {
      {"|0| and |1| and |2|", {"x", "", "z"}, "x and |1| and z"},
      {"|0| and |1|", {std::nullopt, "y"}, "|0| and y"},
      {"|0||0| |10|", {"a"}, "aa |10|"},
      {"no slots", {"a"}, "no slots"},
      {"|0|", {}, "|0|"},
  };
  for (const auto& c : cases) EXPECT_EQ(speech::compose(c.text, c.vars), c.expected) << c.text;
}

// Skip reports false when nothing is being spoken. Otherwise it cuts the current utterance and
// leaves the queue alone, unlike an interruption, which drops it.
TEST_F(SpeechTest, SkipEndsTheCurrentLineAndTheNextFollowsAfterTheGate) {
  EXPECT_FALSE(manager->skipCurrent());
  manager->speak("long one");
  manager->speak("next");
  page::sim::runPending();
  EXPECT_TRUE(manager->skipCurrent());
  EXPECT_EQ(page::sim::utterances()[0].error, "interrupted");
  EXPECT_EQ(synthTexts().size(), 1u);  // the gate holds "next" for one timer turn
  page::sim::advance(1);
  EXPECT_EQ(synthTexts(), (std::vector<std::string>{"long one", "next"}));
}

// The first skip empties the region within the call, with no clock step between, and the second
// returns false because no line is left to end.
TEST_F(SpeechTest, SkipInScreenReaderModeEmptiesTheLiveRegion) {
  manager->settings.mode = SpeechMode::ScreenReader;
  manager->speak("one two three");
  EXPECT_EQ(live.text(), "one two three");
  EXPECT_TRUE(manager->skipCurrent());
  EXPECT_EQ(live.text(), "");
  EXPECT_FALSE(manager->skipCurrent());
}
