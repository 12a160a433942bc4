// The page tests' action that makes an actor and says what the game says
// of it.
#include <gtest/gtest.h>

#include "actors/page_tests.h"
#include "page/sim/sim.h"
#include "page/testing.h"
#include "speech/speech_manager.h"
#include "support/spoken_lines.h"
#include "text/text.h"

namespace {

// Runs the makeActor action through the simulated page and checks what reaches the player or the
// console. Each test passes the action's name with its arguments as JSON text. A good request
// shows up as spoken lines in a fixed order, a bad one as a single console error with nothing
// spoken.
class PageActionTest : public SpokenLinesTest {
 protected:
  void SetUp() override {
    // The override hides the base SetUp, so it has to be called by hand for spoken lines to be
    // collected.
    SpokenLinesTest::SetUp();
    actors::exposeToPageTests();
  }
};

TEST_F(PageActionTest, AHeroOrAFoeIsDescribedStatedCountedAndPlaced) {
  ASSERT_TRUE(page::sim::runTestingAction("makeActor", R"({"type": "Dwarf", "job": "Fighter", "hero": true, "name": "Ann"})"));
  // The sum follows the order of speech: a description at 0, six stats from 1, three status lines
  // from 7 and the level at 10.
  ASSERT_EQ(spoken.size(), 1u + 6 + 3 + 1);
  // rfind with position 0 can match only at the start, so a result of 0 means that the line begins
  // with this text.
  EXPECT_EQ(spoken[0].rfind(text::text("actors.describe.named", {{"name", "Ann"}, {"description", "Dwarf Fighter"}}), 0),
            0u)
      << spoken[0];
  EXPECT_EQ(spoken[1].rfind("Strength: ", 0), 0u);
  EXPECT_EQ(spoken[7], text::text("actors.status.health", {{"current", 100}, {"max", 100}}));
  EXPECT_EQ(spoken[8], text::text("actors.status.magicPoints", {{"current", 20}, {"max", 20}}));
  EXPECT_EQ(spoken[10].rfind("Ann is level 1", 0), 0u) << spoken[10];

  spoken.clear();
  ASSERT_TRUE(page::sim::runTestingAction("makeActor", R"({"type": "Goblin", "seed": 4})"));
  EXPECT_EQ(spoken[0].find("This is a "), 0u) << spoken[0];
  // Parts left out of the request, such as the name and the job, must not leave a double space
  // behind.
  EXPECT_EQ(spoken[0].find("  "), std::string::npos) << spoken[0];
  EXPECT_NE(spoken[10].find("Goblin is level 1"), std::string::npos) << spoken[10];
}

TEST_F(PageActionTest, ABadRequestIsReportedAndChangesNothing) {
  // Text that is no JSON, a species that does not exist, a type of the wrong kind and an array in
  // place of an object.
  for (const char* bad : {"not json", R"({"type": "Dragoon"})", R"({"type": 3})", "[]"}) {
    size_t before = page::sim::consoleLines().size();
    // The call returns true for bad arguments too, so only the console tells that the request
    // failed.
    EXPECT_TRUE(page::sim::runTestingAction("makeActor", bad));
    EXPECT_EQ(page::sim::consoleLines().size(), before + 1) << bad;
    EXPECT_EQ(page::sim::consoleLines().back().level, "error");
  }
  EXPECT_TRUE(spoken.empty());
}

}  // namespace
