// The simulated page's display refreshes: one frame per refresh, each at a
// later time than the last, however the refresh period rounds.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "page/clock.h"
#include "page/sim/sim.h"
#include "support/sim_page.h"

namespace {

class SimFramesTest : public SimPageTest {};

TEST_F(SimFramesTest, AChainOfFramesGetsOneFramePerRefresh) {
  std::vector<double> times;
  std::function<void(double)> frame = [&](double t) {
    times.push_back(t);
    page::requestAnimationFrame(frame);
  };
  page::requestAnimationFrame(frame);
  page::sim::advance(1990);  // 1050 ms is a refresh whose quotient rounds down
  ASSERT_EQ(times.size(), 119u);
  for (size_t i = 1; i < times.size(); ++i) EXPECT_GT(times[i], times[i - 1]);
}

}  // namespace
