// The game's one manager starts afresh on every reset page.
#include <gtest/gtest.h>

#include "page/sim/speech.h"
#include "speech/speech_manager.h"
#include "support/sim_page.h"

class SharedManagerTest : public SimPageTest {};

// A line left speaking on one page must not hold the queue of the next:
// the line spoken after the reset reaches the new page's synthesizer.
TEST_F(SharedManagerTest, ALineLeftSpeakingDoesNotHoldTheNextPagesQueue) {
  speech::speechManager().speak("left speaking");
  ASSERT_TRUE(speech::speechManager().speaking());
  ASSERT_EQ(page::sim::utterances().size(), 1u);

  resetGlobalState();

  EXPECT_FALSE(speech::speechManager().speaking());
  speech::speechManager().speak("heard");
  ASSERT_EQ(page::sim::utterances().size(), 1u);
  EXPECT_EQ(page::sim::utterances()[0].request.text, "heard");
}
