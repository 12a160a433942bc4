// The game's one manager starts afresh on every reset page.
#include <gtest/gtest.h>

#include "page/sim/speech.h"
#include "speech/speech_manager.h"
#include "support/sim_page.h"

class SharedManagerTest : public SimPageTest {};

// Two tests in a row: the first leaves a line speaking on its page; the
// second must still be heard on a fresh one.
TEST_F(SharedManagerTest, ALineLeftSpeakingOnOnePage) {
  speech::speechManager().speak("left speaking");
  EXPECT_TRUE(speech::speechManager().speaking());
}

TEST_F(SharedManagerTest, DoesNotHoldTheNextPagesQueue) {
  EXPECT_FALSE(speech::speechManager().speaking());
  speech::speechManager().speak("heard");
  ASSERT_EQ(page::sim::utterances().size(), 1u);
  EXPECT_EQ(page::sim::utterances()[0].request.text, "heard");
}
