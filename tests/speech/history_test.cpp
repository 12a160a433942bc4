// The review history: its steps and edges, its limit, and review through
// the manager.
#include <gtest/gtest.h>

#include "speech/history.h"
#include "speech_fixture.h"
#include "text/text.h"

using speech::HistoryStep;
using speech::ReviewResult;

// Walks one cursor through three messages using all four steps. Only the single steps Older and
// Newer report an edge; the jumps to Oldest and Newest do not, even when the cursor is already
// there.
TEST(SpeechHistory, StepsThroughTheMessagesAndReportsTheEdges) {
  speech::SpeechHistory h;
  EXPECT_FALSE(h.step(HistoryStep::Older).has_value());
  for (const char* m : {"a", "b", "c"}) h.add(m);
  struct Step {
    HistoryStep step;
    const char* text;
    bool edge;
  };
  // With a, b, c stored, the fourth Older stays on "a" with the edge flag set, and the next Newer
  // moves straight on to "b". Running into an edge therefore doesn't push the cursor past the end.
  const Step walk[] = {
      {HistoryStep::Older, "c", false},  // the first "older" reads the newest
      {HistoryStep::Older, "b", false},  {HistoryStep::Older, "a", false},
      {HistoryStep::Older, "a", true},   {HistoryStep::Newer, "b", false},
      {HistoryStep::Newest, "c", false}, {HistoryStep::Newer, "c", true},
      {HistoryStep::Oldest, "a", false}, {HistoryStep::Oldest, "a", false},
      {HistoryStep::Newest, "c", false}, {HistoryStep::Newest, "c", false},
  };
  int i = 0;
  for (const auto& s : walk) {
    auto r = h.step(s.step);
    // An assertion rather than an expectation, because the two lines after it dereference the
    // optional.
    ASSERT_TRUE(r.has_value());
    EXPECT_EQ(r->text, s.text) << "step " << i;
    EXPECT_EQ(r->edge, s.edge) << "step " << i;
    ++i;
  }
}

TEST(SpeechHistory, ANewMessageResetsTheCursorAndTheOldestFallOffBeyondTheLimit) {
  speech::SpeechHistory h;
  // Adds m0 to m100, one more than the 100 kept, so m0 is dropped and m1 becomes the front.
  for (int i = 0; i < 101; ++i) h.add("m" + std::to_string(i));
  EXPECT_EQ(h.messages().size(), 100u);
  EXPECT_EQ(h.messages().front(), "m1");
  // Moves the cursor away from the newest end first; otherwise the reset by the following add
  // would not show.
  h.step(HistoryStep::Oldest);
  h.add("new");
  EXPECT_FALSE(h.at().has_value());
  EXPECT_EQ(h.step(HistoryStep::Older)->text, "new");
  // Text made only of whitespace is not stored, so "new" stays last.
  h.add(" \t\n");
  EXPECT_EQ(h.messages().back(), "new");
}

// Uses the live region because its text can be read as soon as a line is written, without running
// the clock.
TEST_F(SpeechTest, ReviewSpeaksTheStepInterruptingAndKeepsItOutOfTheHistory) {
  manager->settings.mode = speech::SpeechMode::ScreenReader;
  EXPECT_EQ(manager->reviewHistory(HistoryStep::Older), ReviewResult::Empty);
  EXPECT_EQ(live.text(), text::text("speech.noMessages"));
  EXPECT_TRUE(manager->history().messages().empty());

  manager->speak("one");
  manager->speak("two");
  EXPECT_EQ(manager->reviewHistory(HistoryStep::Older), ReviewResult::Read);
  EXPECT_EQ(live.text(), "two\u200B");  // "one" and the queued "two" were cut
  EXPECT_EQ(manager->reviewHistory(HistoryStep::Older), ReviewResult::Read);
  // "one" is the oldest message, so a further Older is an Edge, while the jump to Oldest in the
  // next check lands on the same message and still counts as Read.
  EXPECT_EQ(manager->reviewHistory(HistoryStep::Older), ReviewResult::Edge);
  EXPECT_EQ(manager->reviewHistory(HistoryStep::Oldest), ReviewResult::Read);
  EXPECT_EQ(manager->history().messages(), (std::deque<std::string>{"one", "two"}));
}

// Pauses are counted per release function. If calling the first one twice released two pauses,
// "still hidden" would be recorded while the second is still held.
TEST_F(SpeechTest, PausedHistoryTakesNothingUntilEveryPauseIsReleased) {
  auto first = manager->pauseHistory();
  auto second = manager->pauseHistory();
  manager->speak("hidden");
  first();
  first();  // a second call changes nothing
  manager->speak("still hidden");
  second();
  manager->speak("kept");
  EXPECT_EQ(manager->history().messages(), (std::deque<std::string>{"kept"}));
}

TEST(SpeechHistoryActions, NameTheFourStepsInOrder) {
  ASSERT_EQ(speech::SPEECH_HISTORY_ACTIONS.size(), 4u);
  EXPECT_EQ(speech::SPEECH_HISTORY_ACTIONS[0].action, "speech.historyOlder");
  EXPECT_EQ(speech::SPEECH_HISTORY_ACTIONS[3].step, HistoryStep::Newest);
}
