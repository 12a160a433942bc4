#pragma once
// A simulated page with the live region and the transcript, and a fresh
// speech manager attached to them.
#include <memory>
#include <string>
#include <vector>

#include "page/sim/document.h"
#include "page/sim/speech.h"
#include "speech/speech_manager.h"
#include "support/sim_page.h"

class SpeechTest : public SimPageTest {
 protected:
  void SetUp() override {
    SimPageTest::SetUp();
    live = page::sim::addElement("live");
    transcript = page::sim::addElement("transcript", "section");
    manager = std::make_unique<speech::SpeechManager>();
    manager->attach(live, transcript);
  }

  // The texts handed to the page's synthesizer, in order.
  static std::vector<std::string> synthTexts() {
    std::vector<std::string> out;
    for (const auto& u : page::sim::utterances()) out.push_back(u.request.text);
    return out;
  }
  static std::vector<std::string> synthStates() {
    std::vector<std::string> out;
    for (const auto& u : page::sim::utterances()) out.push_back(u.state);
    return out;
  }
  std::vector<std::string> transcriptTexts() const {
    std::vector<std::string> out;
    for (const auto& c : page::sim::childrenOf(transcript)) out.push_back(c.text);
    return out;
  }

  page::Element live{0};
  page::Element transcript{0};
  std::unique_ptr<speech::SpeechManager> manager;
};
