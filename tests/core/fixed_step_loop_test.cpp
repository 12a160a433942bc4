// The loop runs whole fixed steps from animation frames; its cap, start,
// stop and late frames are checked on the sim clock, whose frames the test
// delivers with chosen timestamps.
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "core/fixed_step_loop.h"
#include "page/clock.h"
#include "page/sim/sim.h"
#include "support/sim_page.h"

namespace {

class FixedStepLoopTest : public SimPageTest {
 protected:
  std::vector<double> steps;
  core::FixedStepLoop loop{[this](double ms) { steps.push_back(ms); }};
};

TEST_F(FixedStepLoopTest, StepsReceiveTheFixedLengthAndTheRemainderCarries) {
  loop.start();
  page::sim::fireFrames(20);  // 20 ms: one step, 3.33 ms left over
  ASSERT_EQ(steps.size(), 1u);
  EXPECT_EQ(steps[0], 1000.0 / 60.0);
  page::sim::fireFrames(34);  // 14 more: 17.33 in all, a second step
  EXPECT_EQ(steps.size(), 2u);
  page::sim::fireFrames(40);  // 6 more: 6.67, none
  EXPECT_EQ(steps.size(), 2u);
}

TEST_F(FixedStepLoopTest, AStallIsCappedAtAQuarterSecond) {
  loop.start();
  page::sim::fireFrames(1000);
  EXPECT_EQ(steps.size(), 15u);  // not 60
  page::sim::fireFrames(1000 + 1e9);  // a clock that jumps far ahead
  EXPECT_EQ(steps.size(), 30u);
}

TEST_F(FixedStepLoopTest, AClockThatGoesBackStepsNothing) {
  page::sim::advance(500);
  loop.start();  // last = 500
  page::sim::fireFrames(400);
  EXPECT_TRUE(steps.empty());
  EXPECT_LT(loop.accumulated(), 0);  // only the upper bound is capped
  page::sim::fireFrames(400 + 100 + 20);
  EXPECT_EQ(steps.size(), 1u);
}

TEST_F(FixedStepLoopTest, StartWhileRunningKeepsOneFrameAndStopEndsTheChain) {
  loop.start();
  loop.start();
  EXPECT_EQ(page::sim::pendingFrames(), 1);
  loop.stop();
  EXPECT_EQ(page::sim::pendingFrames(), 0);
  page::sim::fireFrames(500);
  EXPECT_TRUE(steps.empty());
  loop.start();
  loop.stop();
  loop.start();
  EXPECT_EQ(page::sim::pendingFrames(), 1);  // a restart never leaves two
}

TEST_F(FixedStepLoopTest, RemainderSurvivesStopAndRestart) {
  loop.start();
  page::sim::fireFrames(10);
  EXPECT_DOUBLE_EQ(loop.accumulated(), 10);
  loop.stop();
  page::sim::advance(1000);  // time passing while stopped is not counted
  loop.start();
  page::sim::fireFrames(page::now() + 7);
  EXPECT_EQ(steps.size(), 1u);
}

TEST_F(FixedStepLoopTest, RunsAtSixtyStepsASecondOnTheDisplayRefresh) {
  loop.start();
  page::sim::advance(1000);
  // 60 refreshes; the first one only starts the count.
  EXPECT_GE(steps.size(), 58u);
  EXPECT_LE(steps.size(), 60u);
}

TEST_F(SimPageTest, AThrowingStepIsReportedAndTheLoopGoesOn) {
  int calls = 0;
  core::FixedStepLoop loop([&](double) {
    if (++calls == 1) throw std::runtime_error("step failed");
  });
  loop.start();
  page::sim::fireFrames(20);
  ASSERT_EQ(page::sim::consoleLines().size(), 1u);
  EXPECT_EQ(page::sim::consoleLines()[0].level, "error");
  EXPECT_NE(page::sim::consoleLines()[0].text.find("step failed"), std::string::npos);
  page::sim::fireFrames(40);
  EXPECT_EQ(calls, 2);
}

TEST_F(SimPageTest, AStepThatStopsTheLoopRunsNoFurtherSteps) {
  int calls = 0;
  core::FixedStepLoop* self = nullptr;
  core::FixedStepLoop loop([&](double) {
    ++calls;
    self->stop();
  });
  self = &loop;
  loop.start();
  page::sim::fireFrames(200);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(page::sim::pendingFrames(), 0);
}

}  // namespace
