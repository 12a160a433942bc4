// The page tests' action that rolls loot for a floor, speaks each item
// with its verdict and has the hero drink a healing potion.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "items/maker_page_tests.h"
#include "page/sim/sim.h"
#include "page/testing.h"
#include "speech/speech_manager.h"
#include "support/sim_page.h"
#include "text/text.h"

namespace {

class MakerPageAction : public SimPageTest {
 protected:
  // The listener is added after the base set-up and gathers each spoken line in order, which lets
  // the tests compare speech with the loot by index.
  void SetUp() override {
    SimPageTest::SetUp();
    items::exposeMakerToPageTests();
    stop = speech::speechManager().onSpeak([this](const std::string& line) { spoken.push_back(line); });
  }
  void TearDown() override {
    // The listener holds a pointer to this fixture, so it is removed before the base tear-down and
    // before the fixture goes away.
    stop();
    SimPageTest::TearDown();
  }
  std::vector<std::string> spoken;
  std::function<void()> stop;
};

TEST_F(MakerPageAction, LootForAFloorIsSpokenWithVerdictsThenAPotionIsDrunk) {
  // Seed 2 rolls no scroll: the spells are not there yet.
  size_t before = page::sim::consoleLines().size();
  ASSERT_TRUE(page::sim::runTestingAction("rollLoot", R"({"floor": 2, "seed": 2})"));
  // An unchanged console means the action reported no error, since bad requests add lines there.
  ASSERT_EQ(page::sim::consoleLines().size(), before) << page::sim::consoleLines().back().text;
  // Missing text becomes JSON null, which fails the array check below instead of throwing in the
  // parser.
  auto names = nlohmann::json::parse(page::sim::testingText("lootNames").value_or("null"));
  ASSERT_TRUE(names.is_array());
  ASSERT_GE(names.size(), 4u);
  ASSERT_GT(spoken.size(), names.size());
  // The items are spoken first and in list order; the lines after them belong to the potion.
  for (size_t i = 0; i < names.size(); ++i)
    EXPECT_NE(spoken[i].find(names[i].get<std::string>()), std::string::npos) << spoken[i];
  EXPECT_TRUE(text::textMatches("items.potions.condition", spoken.back())) << spoken.back();
  bool quaffed = false;
  for (const auto& line : spoken) {
    if (line.find(text::text("items.potions.healing")) != std::string::npos) quaffed = true;
    // A double space or a brace in speech points to a text whose placeholder was left empty or
    // unfilled.
    EXPECT_EQ(line.find("  "), std::string::npos) << line;
    EXPECT_EQ(line.find('{'), std::string::npos) << line;
  }
  EXPECT_TRUE(quaffed);
}

TEST_F(MakerPageAction, ABadRequestIsReportedAndSaysNothing) {
  // Text that is not JSON, a floor of 0, a seed of the wrong type, and an array in place of an
  // object.
  for (const char* bad : {"not json", R"({"floor": 0})", R"({"seed": "x"})", "[]"}) {
    size_t before = page::sim::consoleLines().size();
    // The action returns true even for a bad request, so failure has to be read from the console.
    EXPECT_TRUE(page::sim::runTestingAction("rollLoot", bad));
    EXPECT_GT(page::sim::consoleLines().size(), before) << bad;
  }
  EXPECT_TRUE(spoken.empty());
}

}  // namespace
