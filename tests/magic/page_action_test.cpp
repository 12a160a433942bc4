// The page tests' actions that afflict a hero and let time pass, heard as
// a player hears them.
#include <gtest/gtest.h>

#include <algorithm>

#include "magic/page_tests.h"
#include "page/sim/sim.h"
#include "page/testing.h"
#include "speech/speech_manager.h"
#include "support/sim_page.h"
#include "text/text.h"

namespace {

// Runs the actions through the simulated page and collects each line the speech manager speaks, so
// the tests judge by what is heard, not by the state of the conditions.
class AfflictionActionTest : public SimPageTest {
 protected:
  void SetUp() override {
    SimPageTest::SetUp();
    magic::exposeToPageTests();
    // onSpeak returns the function that ends the listening. It is kept because the listener writes
    // into this object.
    stop = speech::speechManager().onSpeak([this](const std::string& line) { spoken.push_back(line); });
  }
  void TearDown() override {
    // Stops listening before the page is torn down, so that nothing spoken on the way out reaches
    // the test.
    stop();
    SimPageTest::TearDown();
  }
  // Compares whole lines, so the expected text needs the same parameters as the spoken one.
  bool heard(const std::string& line) const { return std::find(spoken.begin(), spoken.end(), line) != spoken.end(); }
  std::vector<std::string> spoken;
  std::function<void()> stop;
};

TEST_F(AfflictionActionTest, APoisonedHeroHearsItSeepSpreadAndFadeOverTenSteps) {
  ASSERT_TRUE(page::sim::runTestingAction("afflictHero", R"({"condition": "poison", "name": "Ann"})"));
  EXPECT_EQ(spoken, std::vector<std::string>{text::text("magic.conditions.poison.applied", {{"name", "Ann"}})});
  for (int step = 0; step < 10; ++step) ASSERT_TRUE(page::sim::runTestingAction("advanceTracker", ""));
  text::Params ann{{"the", ""}, {"name", "Ann"}};
  // Copies the shared parameters and adds the part, leaving the originals as they were for the
  // next line.
  auto with = [&](const char* part) {
    text::Params p = ann;
    p.set("part", part);
    return p;
  };
  EXPECT_TRUE(heard(text::text("magic.conditions.poison.seeps", with("Left Hand"))));
  EXPECT_TRUE(heard(text::text("magic.conditions.poison.fallsOff", with("Left Hand"))));
  // The spread names the arm by its spoken name.
  EXPECT_TRUE(std::any_of(spoken.begin(), spoken.end(), [](const std::string& l) {
    // Matched against the text's pattern, as the parts the poison spreads between are not fixed
    // here; only the name at the start is.
    return l.find("Ann") == 0 && text::textMatches("magic.conditions.poison.spreads", l);
  })) << ::testing::PrintToString(spoken);
  EXPECT_TRUE(heard(text::text("magic.effectFadedFrom", {{"name", "Poison"}, {"the", ""}, {"target", "Ann"}})));
}

TEST_F(AfflictionActionTest, AHeroTurningToStoneIsAStatueAfterFourSteps) {
  ASSERT_TRUE(page::sim::runTestingAction("afflictHero", R"({"condition": "petrify", "name": "Ann", "turns": 4})"));
  EXPECT_EQ(spoken, std::vector<std::string>{text::text("magic.conditions.petrify.applied", {{"name", "Ann"}})});
  // With 4 turns set, three steps pass without a word, and the fourth speaks the one line about
  // turning to stone.
  for (int step = 0; step < 3; ++step) page::sim::runTestingAction("advanceTracker", "");
  EXPECT_EQ(spoken.size(), 1u);
  page::sim::runTestingAction("advanceTracker", "");
  ASSERT_EQ(spoken.size(), 2u);
  EXPECT_NE(spoken[1].find("Ann"), std::string::npos);
  EXPECT_TRUE(text::textMatches("magic.conditions.petrify.turned", spoken[1])) << spoken[1];

  // A record that is not one, or an unknown condition, is refused.
  spoken.clear();
  page::sim::runTestingAction("afflictHero", R"({"condition": "rot"})");
  page::sim::runTestingAction("afflictHero", "[1]");
  EXPECT_TRUE(spoken.empty());
}

}  // namespace
