// Speech bound to the page's elements: the first line, the status line and
// the hand-over to the native host's speech.
#include <gtest/gtest.h>

#include "page/sim/document.h"
#include "page/sim/sim.h"
#include "page/sim/speech.h"
#include "speech/page_binding.h"
#include "speech/speech_manager.h"
#include "support/sim_page.h"
#include "text/text.h"

namespace {
class PageBindingTest : public SimPageTest {
 protected:
  void SetUp() override {
    SimPageTest::SetUp();
    live = page::sim::addElement("live");
    transcript = page::sim::addElement("transcript", "section");
    status = page::sim::addElement("status", "p");
  }
  page::Element live{0}, transcript{0}, status{0};
};
}  // namespace

TEST_F(PageBindingTest, InABrowserTheFirstLineIsSaidAtOnceAndTheStatusKeptCurrent) {
  page::sim::setSynthScript({0, 100, std::string("synthesis-failed")});
  speech::startPageSpeech("Welcome.");
  ASSERT_EQ(page::sim::childrenOf(transcript).size(), 1u);
  EXPECT_EQ(status.text(), text::text("speech.status.waiting"));
  EXPECT_FALSE(status.hasClass("warn"));
  page::sim::advance(1);
  EXPECT_EQ(live.text(), "Welcome.");
  EXPECT_EQ(status.text(), text::text("speech.status.synthFailed", text::Params{{"error", "synthesis-failed"}}));
  EXPECT_TRUE(status.hasClass("warn"));
}

TEST_F(PageBindingTest, TheStatusFollowsThePagesVoices) {
  speech::bindSpeechToPage();
  page::sim::setSpeechVoices({{"Kate", "en-GB", true}});
  page::sim::runPending();
  EXPECT_EQ(status.text(), text::text("speech.status.voicesAvailable", text::Params{{"count", 1}}));
}

TEST_F(PageBindingTest, InsideTheHostTheFirstLineWaitsForItsSpeech) {
  std::vector<std::string> spoken;
  page::HostTraits host;
  host.desktop = true;
  page::sim::setHostTraits(host);
  page::sim::setHost(
      [&](const std::string& command, const std::string& args) {
        if (command == "speech_info") return page::HostReply{true, R"({"backend":"Speech Dispatcher","screenReader":false})"};
        if (command == "speech_speak") {
          spoken.push_back(args);
          return page::HostReply{true, R"({"backend":"Speech Dispatcher","screenReader":false,"tracked":false})"};
        }
        return page::HostReply{true, command == "speech_voices" ? "[]" : "false"};
      },
      5);
  speech::startPageSpeech("Welcome.");
  EXPECT_TRUE(page::sim::childrenOf(transcript).empty());
  page::sim::advance(100);
  ASSERT_NE(speech::speechManager().native(), nullptr);
  ASSERT_EQ(spoken.size(), 1u);
  EXPECT_NE(spoken[0].find("Welcome."), std::string::npos);
  EXPECT_EQ(status.text(), text::text("speech.status.systemVoice", text::Params{{"backend", "Speech Dispatcher"}}));
  EXPECT_TRUE(page::sim::utterances().empty());
}
