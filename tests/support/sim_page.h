#pragma once
// A fresh simulated page and fresh game-wide state for every test, so that
// no timer, element, stored value, queued line or date leaks from one test
// into the next.
#include <gtest/gtest.h>

#include "page/sim/sim.h"

// Resets the simulated page and every global of the game (each registers
// its own reset where it is defined; see core/global_reset.h).
void resetGlobalState();

class SimPageTest : public ::testing::Test {
 protected:
  void SetUp() override { resetGlobalState(); }
  void TearDown() override { resetGlobalState(); }
};
