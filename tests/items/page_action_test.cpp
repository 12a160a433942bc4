// The page tests' action that arms a hero and says its battle menu, the
// item and how another compares.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "items/page_tests.h"
#include "page/sim/sim.h"
#include "page/testing.h"
#include "speech/speech_manager.h"
#include "support/sim_page.h"
#include "text/text.h"

namespace {

// Listens to the speech manager for the length of each test, so spoken holds the lines in the
// order they were said and a test can read them by index.
class ItemPageAction : public SimPageTest {
 protected:
  void SetUp() override {
    SimPageTest::SetUp();
    items::exposeToPageTests();
    // The callback writes to this fixture, so TearDown calls stop before the base class tears
    // down.
    stop = speech::speechManager().onSpeak([this](const std::string& line) { spoken.push_back(line); });
  }
  void TearDown() override {
    stop();
    SimPageTest::TearDown();
  }
  std::vector<std::string> spoken;
  std::function<void()> stop;
};

TEST_F(ItemPageAction, ABowIsEquippedItsMenuSpokenRowByRowThenDescribedAndCompared) {
  ASSERT_TRUE(page::sim::runTestingAction("equipHero", R"({"item": "ShortBow", "compareWith": "Sword"})"));
  // A text that was never set reads as JSON null, which fails the comparison below.
  auto rows = nlohmann::json::parse(page::sim::testingText("battleMenuRows").value_or("null"));
  EXPECT_EQ(rows, nlohmann::json::parse("[0, 13, 1, 11, 3, 4, 6, 10, 12, 5]"));
  // Ten menu rows take indexes 0 to 9, the description 10 and the comparison 11.
  ASSERT_EQ(spoken.size(), 12u);
  EXPECT_EQ(spoken[0], text::text("actors.battleMenu.fight"));
  // A starts-with test: the phrase filled with an empty ammo name must open the line, so the
  // arrows' own name does not matter.
  EXPECT_EQ(spoken[1].rfind(text::text("actors.battleMenu.ammunitionChosen", {{"ammo", ""}}), 0), 0u) << spoken[1];
  EXPECT_EQ(spoken[9], text::text("actors.battleMenu.retreat"));
  EXPECT_NE(spoken[10].find("short bow"), std::string::npos) << spoken[10];
  EXPECT_NE(spoken[11].find(text::text("items.compare.moreDamaging", {{"percent", 33}})), std::string::npos)
      << spoken[11];
  for (const auto& line : spoken) EXPECT_EQ(line.find("  "), std::string::npos) << line;
}

TEST_F(ItemPageAction, ABadRequestIsReportedAndSaysNothing) {
  for (const char* bad : {"not json", R"({"item": "Trebuchet"})", R"({"item": 3})", "{}", "[]"}) {
    size_t before = page::sim::consoleLines().size();
    // Bad input still returns true; the failure shows as new console output.
    EXPECT_TRUE(page::sim::runTestingAction("equipHero", bad));
    EXPECT_GT(page::sim::consoleLines().size(), before) << bad;
  }
  EXPECT_TRUE(spoken.empty());
}

}  // namespace
