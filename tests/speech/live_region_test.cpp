// The live-region backend: what the region shows, how long a line is
// given, and skip and cancel.
#include <gtest/gtest.h>

#include "page/sim/document.h"
#include "page/sim/sim.h"
#include "speech/live_region_speech.h"
#include "support/sim_page.h"

using speech::SpeechSettings;

TEST(SpeechEstimate, CountsWordsAndTheWaitWithAFloor) {
  struct Case {
    const char* text;
    double wait, ms;
  };
  const Case cases[] = {{"", 1, 300},          {"  a b  c ", 1, 900}, {"hello world", 2, 1200},
                        {"hello world", 0, 120}, {"one", 0.1, 120},   {"a\tb\nc", 1, 900}};
  for (const auto& c : cases) {
    SpeechSettings s;
    s.screenReaderWait = c.wait;
    EXPECT_EQ(speech::estimateSpeechMs(c.text, s), c.ms) << c.text << " x" << c.wait;
  }
}

class LiveRegionTest : public SimPageTest {
 protected:
  SpeechSettings settings;
  speech::LiveRegionSpeech region;
};

// The suffix follows the count of lines, not a comparison with the line before: "Other" is new
// text but comes fourth, so it carries the space as well.
TEST_F(LiveRegionTest, EverySecondLineCarriesAZeroWidthSpaceSoRepeatsAreReadAgain) {
  page::Element live = page::sim::addElement("live");
  region.attach(live);
  const char* expected[] = {"Same", "Same\u200B", "Same", "Other\u200B"};
  const char* said[] = {"Same", "Same", "Same", "Other"};
  for (int i = 0; i < 4; ++i) {
    region.speak(said[i], settings);
    auto children = page::sim::childrenOf(live);
    // Each line replaces the one before it, so the region holds a single span however many lines
    // are still waiting.
    ASSERT_EQ(children.size(), 1u);
    EXPECT_EQ(children[0].tag, "span");
    EXPECT_EQ(children[0].text, expected[i]) << i;
  }
}

// Three words take 3 x 10 = 30 ms without an element and 3 x 300 = 900 ms with one. Each pair of
// advances stops 1 ms short and then lands exactly on the limit.
TEST_F(LiveRegionTest, ALineCountsAsSpokenAfterItsEstimateOrTenMsAWordUnattached) {
  auto unattached = region.speak("one two three", settings);
  page::sim::advance(29);
  EXPECT_FALSE(unattached.settled());
  page::sim::advance(1);
  EXPECT_TRUE(unattached.settled());

  region.attach(page::sim::addElement("live"));
  auto attached = region.speak("one two three", settings);
  page::sim::advance(899);
  EXPECT_FALSE(attached.settled());
  page::sim::advance(1);
  EXPECT_TRUE(attached.settled());
}

// The region does not queue: "a" and "b" wait side by side, each with its own end. Skip settles
// "a" alone but empties the shown text, although that text was already that of "b".
TEST_F(LiveRegionTest, SkipEndsTheOldestWaitingLineAndCancelEndsThemAll) {
  page::Element live = page::sim::addElement("live");
  region.attach(live);
  EXPECT_FALSE(region.skip());
  auto a = region.speak("a", settings);
  auto b = region.speak("b", settings);
  EXPECT_TRUE(region.skip());
  EXPECT_TRUE(a.settled());
  EXPECT_FALSE(b.settled());
  EXPECT_EQ(live.text(), "");
  auto c = region.speak("c", settings);
  region.cancel();
  EXPECT_TRUE(b.settled());
  EXPECT_TRUE(c.settled());
  EXPECT_EQ(region.waiting(), 0u);
  EXPECT_EQ(region.status(settings).key, "speech.status.liveRegion");
}
