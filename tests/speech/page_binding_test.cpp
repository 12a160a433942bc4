// Speech bound to the page's elements: the lines in the live region and
// the transcript, and the status line.
#include <gtest/gtest.h>

#include "page/sim/document.h"
#include "page/sim/sim.h"
#include "page/sim/speech.h"
#include "speech/page_binding.h"
#include "speech/speech_manager.h"
#include "support/sim_page.h"
#include "text/text.h"

namespace {
// The handles start at 0 and are filled in SetUp, after the base has prepared the page. The
// binding call is given no elements, so they must be on the page before it runs.
class PageBindingTest : public SimPageTest {
 protected:
  void SetUp() override {
    SimPageTest::SetUp();
    live = page::sim::addElement("live");
    transcript = page::sim::addElement("transcript", "section");
    status = page::sim::addElement("status", "p");
  }
  page::Element live{0}, transcript{0}, status{0};
};
}  // namespace

// The transcript gets its line as soon as it is said, before the clock moves. The live region gets
// it only after the synthesizer has failed, which is how the line is still delivered, and the
// status then changes from waiting to a warning with the error name filled in.
TEST_F(PageBindingTest, LinesReachTheTranscriptAndTheStatusSaysWhatSpeaks) {
  page::sim::setSynthScript({0, 100, std::string("synthesis-failed")});
  speech::attachSpeechToPage();
  speech::updateSpeechStatus();
  EXPECT_EQ(status.text(), text::text("speech.status.waiting"));
  EXPECT_FALSE(status.hasClass("warn"));
  speech::speechManager().speak("Welcome.");
  ASSERT_EQ(page::sim::childrenOf(transcript).size(), 1u);
  page::sim::advance(1);
  EXPECT_EQ(live.text(), "Welcome.");
  speech::updateSpeechStatus();
  EXPECT_EQ(status.text(), text::text("speech.status.synthFailed", text::Params{{"error", "synthesis-failed"}}));
  EXPECT_TRUE(status.hasClass("warn"));
}
