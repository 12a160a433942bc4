// The battle's sounds wait for its lines: nothing plays while speech runs.
#include <gtest/gtest.h>

#include "combat/battle_sound_queue.h"
#include "combat/combat_fixture.h"
#include "page/sim/sim.h"
#include "speech/speech_manager.h"

namespace {

using SoundQueueTest = CombatTest;

TEST_F(SoundQueueTest, QueuedSoundsStartOnlyOnceSpeechHasGoneQuiet) {
  auto& q = combat::battleSoundQueue();
  q.enqueueSound("hitthud");
  q.enqueueSound("");  // an empty cue is ignored
  ASSERT_EQ(q.queued().size(), 1u);
  speech::speechManager().speak("The goblin swings its club at the human's head, and it is a long line to say.");
  ASSERT_TRUE(speech::speechManager().speaking());
  core::Task<void> playing = q.play();
  EXPECT_TRUE(q.queued().empty());  // taken at once: the next attack queues afresh
  EXPECT_TRUE(q.playing());
  EXPECT_FALSE(playing.done());  // waiting for the line
  for (int i = 0; i < 600 && q.playing(); ++i) page::sim::advance(50);
  EXPECT_FALSE(q.playing());
  EXPECT_TRUE(playing.done());
}

}  // namespace
