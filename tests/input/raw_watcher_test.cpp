// The raw watcher, poll by poll: calibration at rest, restless axes, when a
// held button and a held axis are reported, and when a pad is quiet.
#include "input/raw_watcher.h"

#include <gtest/gtest.h>

#include "page/sim/gamepads.h"
#include "support/sim_page.h"

namespace {

class RawWatcherTest : public SimPageTest {
 protected:
  void SetUp() override {
    SimPageTest::SetUp();
    install();
  }
  void install() {
    input::RawPadWatcher w;
    w.moved = [this](const input::RawMovement& m) { moved.push_back(m); };
    w.calibrated = [this](const std::string& id, const std::vector<input::RestlessAxis>& restless) {
      calibrations.push_back(restless);
      EXPECT_EQ(id, pad.id);
    };
    w.quiet = [this](const std::string&) { ++quiets; };
    w.ignoreAxis = [this](const std::string&, int32_t axis) { return axis == ignored; };
    input::setRawPadWatcher(w);
  }
  void poll(int times = 1) {
    for (int i = 0; i < times; ++i) input::feedRawPadWatcher({pad});
  }
  // The first sight and the whole calibration, at rest.
  void calibrate() { poll(1 + input::kRawCalibrationPolls); }

  page::PadState pad = page::sim::standardPad(0, "Pad");
  std::vector<input::RawMovement> moved;
  std::vector<std::vector<input::RestlessAxis>> calibrations;
  int quiets = 0;
  int32_t ignored = -1;
};

TEST_F(RawWatcherTest, CalibrationEndsOnceAndARestlessAxisIsNeverReported) {
  const double wander[] = {0, 0.3, -0.28, 0.1};
  poll();  // first sight: every axis rests where it is
  for (int i = 0; i < input::kRawCalibrationPolls - 1; ++i) {
    pad.axes[1] = wander[i % 4];
    poll();
  }
  EXPECT_TRUE(calibrations.empty());
  poll();  // the fifteenth calibrating poll
  ASSERT_EQ(calibrations.size(), 1u);
  ASSERT_EQ(calibrations[0].size(), 1u);
  EXPECT_EQ(calibrations[0][0].index, 1);
  EXPECT_DOUBLE_EQ(calibrations[0][0].low, -0.28);
  EXPECT_DOUBLE_EQ(calibrations[0][0].high, 0.3);
  pad.axes[1] = 0.9;
  poll(40);
  EXPECT_TRUE(moved.empty());
  EXPECT_EQ(calibrations.size(), 1u);
}

TEST_F(RawWatcherTest, AButtonIsReportedAtItsEighthHeldPoll) {
  calibrate();
  pad.buttons[5].pressed = true;
  pad.buttons[5].value = 1;
  poll(input::kRawButtonPolls - 1);
  EXPECT_TRUE(moved.empty());
  poll();
  ASSERT_EQ(moved.size(), 1u);
  EXPECT_EQ(moved[0].kind, "button");
  EXPECT_EQ(moved[0].index, 5);
  EXPECT_EQ(moved[0].value, 1);
  EXPECT_EQ(moved[0].rest, 0);
  EXPECT_EQ(moved[0].id, "Pad");
  poll(30);
  EXPECT_EQ(moved.size(), 1u);
  // Released and held again: counted afresh. A half-pulled trigger counts.
  pad.buttons[5] = {};
  poll();
  pad.buttons[6].value = 0.7;
  poll(8);
  ASSERT_EQ(moved.size(), 2u);
  EXPECT_EQ(moved[1].index, 6);
  EXPECT_EQ(moved[1].value, 0.7);
}

TEST_F(RawWatcherTest, AnAxisHeldOutsideItsRestIsReportedAtItsEighteenthSteadyPoll) {
  calibrate();
  pad.axes[0] = 0.8;
  poll();  // the move itself starts the steady count
  poll(input::kRawSteadyPolls - 1);
  EXPECT_TRUE(moved.empty());
  poll();
  ASSERT_EQ(moved.size(), 1u);
  EXPECT_EQ(moved[0].kind, "axis");
  EXPECT_EQ(moved[0].index, 0);
  EXPECT_EQ(moved[0].value, 0.8);
  EXPECT_EQ(moved[0].rest, 0);
  poll(40);
  EXPECT_EQ(moved.size(), 1u);

  // Only a value at least 0.2 from the last report is reported.
  pad.axes[0] = 0.9;
  poll(40);
  EXPECT_EQ(moved.size(), 1u);
  pad.axes[0] = 0.55;
  poll(1 + input::kRawSteadyPolls);
  ASSERT_EQ(moved.size(), 2u);
  EXPECT_EQ(moved[1].value, 0.55);

  // Back at rest, the rest becomes the last report, so the same push counts again.
  pad.axes[0] = 0;
  poll(1 + input::kRawRerestPolls);
  pad.axes[0] = 0.55;
  poll(1 + input::kRawSteadyPolls);
  EXPECT_EQ(moved.size(), 3u);
}

TEST_F(RawWatcherTest, ACreepingAxisAndAnIgnoredOneAreNotReported) {
  ignored = 2;
  calibrate();
  pad.axes[0] = 0.5;
  pad.axes[2] = -1;
  for (int i = 0; i < 60; ++i) {
    pad.axes[0] += 0.01;  // each step small enough to count as steady
    poll();
  }
  EXPECT_TRUE(moved.empty());
  // Where the creep stops, the axis holds still and counts as pushed.
  poll(input::kRawSteadyPolls);
  ASSERT_EQ(moved.size(), 1u);
  EXPECT_EQ(moved[0].index, 0);
}

TEST_F(RawWatcherTest, APushDuringCalibrationEndsItWithoutMakingTheAxisRestless) {
  poll();
  pad.axes[3] = 0.7;  // more than 0.6 from where it rested
  poll();
  pad.axes[3] = 0;
  poll(input::kRawCalibrationPolls - 2);
  EXPECT_TRUE(calibrations.empty());  // the other axes still calibrate
  poll();
  ASSERT_EQ(calibrations.size(), 1u);
  EXPECT_TRUE(calibrations[0].empty());
}

TEST_F(RawWatcherTest, APadIsQuietWhenEverythingRestsAndEachTimeItBecomesSo) {
  pad.axes[1] = 0.3;
  poll();
  pad.axes[1] = -0.3;  // restless: it never keeps the pad from being quiet
  poll(input::kRawCalibrationPolls);
  // The other axes kept still all through the calibration.
  ASSERT_EQ(calibrations.size(), 1u);
  EXPECT_EQ(calibrations[0].size(), 1u);
  EXPECT_EQ(quiets, 1);
  poll(10);
  EXPECT_EQ(quiets, 1);
  pad.buttons[0].pressed = true;
  poll();
  pad.buttons[0].pressed = false;
  poll();
  EXPECT_EQ(quiets, 2);
  pad.axes[0] = 0.9;
  poll(30);
  pad.axes[0] = 0;
  poll(input::kRawRerestPolls);
  EXPECT_EQ(quiets, 2);
  poll();
  EXPECT_EQ(quiets, 3);
}

TEST_F(RawWatcherTest, ReRestingCalibratesAgainAndRemovingTheWatcherMidPollIsSafe) {
  calibrate();
  input::restRawPads();
  calibrate();
  EXPECT_EQ(calibrations.size(), 2u);

  input::RawPadWatcher w;
  int calls = 0;
  w.moved = [&](const input::RawMovement&) {
    ++calls;
    input::setRawPadWatcher(std::nullopt);
  };
  input::setRawPadWatcher(w);
  calibrate();
  pad.buttons[0].pressed = pad.buttons[1].pressed = true;
  poll(20);
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(input::rawPadWatcherInstalled());
}

}  // namespace
