#pragma once
// A fresh simulated page for every test, so that no timer, element or
// stored value leaks from one test into the next.
#include <gtest/gtest.h>

#include "page/sim/sim.h"
#include "speech/speech_manager.h"

class SimPageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    page::sim::reset();
    speech::resetSpeechManager();  // its queue lived on the old page
  }
  void TearDown() override { page::sim::reset(); }
};
