#pragma once
// A simulated page whose test hears every line the speech manager speaks,
// in order.
#include <functional>
#include <string>
#include <vector>

#include "speech/speech_manager.h"
#include "support/sim_page.h"

class SpokenLinesTest : public SimPageTest {
 protected:
  void SetUp() override {
    SimPageTest::SetUp();
    stopListening_ = speech::speechManager().onSpeak([this](const std::string& line) { spoken.push_back(line); });
  }
  void TearDown() override {
    stopListening_();
    SimPageTest::TearDown();
  }

  std::vector<std::string> spoken;

 private:
  std::function<void()> stopListening_;
};
