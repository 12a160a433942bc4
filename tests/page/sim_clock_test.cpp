#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "page/clock.h"
#include "page/sim/sim.h"
#include "support/sim_page.h"

namespace {

class SimClockTest : public SimPageTest {};

// A frame loop that asks for the next frame from every frame, as the game's
// loops do, must come back from any advance: the refresh after the current
// time may land on a time whose quotient by the refresh interval rounds
// down onto a refresh already delivered.
TEST_F(SimClockTest, AFrameLoopAdvancesPastEveryRefreshOnce) {
  std::vector<double> times;
  std::function<void(double)> frame = [&](double t) {
    times.push_back(t);
    page::requestAnimationFrame(frame);
  };
  page::requestAnimationFrame(frame);
  page::sim::advance(1050);
  page::sim::advance(1050);
  ASSERT_FALSE(times.empty());
  for (size_t i = 1; i < times.size(); ++i) EXPECT_LT(times[i - 1], times[i]) << "at frame " << i;
  EXPECT_NEAR(static_cast<double>(times.size()), 2100.0 / (1000.0 / 60.0), 1.0);
}

}  // namespace
