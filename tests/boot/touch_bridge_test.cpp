// On a phone (simulated: no shipped host runs there): the shell's answers
// about touch and the page's calls back, direct touch coming on and being
// handed back, and a gesture reaching the game.
#include <gtest/gtest.h>

#include "boot/start_game.h"
#include "boot/touch_bridge.h"
#include "boot_fixture.h"
#include "page/shell.h"
#include "saves/host_flags.h"

namespace {

class TouchBridgeTest : public BootTest {
 protected:
  void SetUp() override {
    BootTest::SetUp();
    useHost();
    page::sim::setHostTraits(page::hostTraitsFor("android"));
    answers["touch_exploration"] = "true";
    answers["direct_touch"] = R"({"on": false, "passing": false, "wanted": true, "bridge": false})";
    boot::bootSlots().setTouchPlayOn.fill([this](bool on) { touchPlay.push_back(on); });
    boot::bootSlots().gestureAction.fill([this](std::string gesture, boot::GestureContext c) {
      gestures.push_back(gesture);
      contexts.push_back(c);
      boot::GestureMeaning m;
      m.action = "speech.modeScreenReader";
      return m;
    });
  }
  std::vector<bool> touchPlay;
  std::vector<std::string> gestures;
  std::vector<boot::GestureContext> contexts;
};

TEST_F(TouchBridgeTest, TheScreenReaderExploringKeepsGesturesUntilDirectTouchComesOn) {
  boot::onModuleLoad();
  page::sim::advance(300);
  ASSERT_NE(running(), nullptr);
  boot::Page& p = boot::bootPage();
  EXPECT_TRUE(p.touchExploring);
  EXPECT_FALSE(boot::gesturesOn(p));
  EXPECT_EQ(touchPlay.back(), false);
  EXPECT_FALSE(page::getElementById("direct-touch-offer")->hidden());
  EXPECT_EQ(page::getElementById("direct-touch")->text(), text::text("view.directTouch.setUp"));
  EXPECT_EQ(sent("page_hidden"), (std::vector<std::string>{R"({"hidden":false})"}));
  EXPECT_TRUE(heard(text::text("view.directTouch.offered")));
  EXPECT_TRUE(speech::speechManager().pageRead);

  // The shell passes gestures on now.
  page::sim::callShellFunction("__ambervaultDirectTouch",
                               R"({"on": true, "passing": true, "wanted": true, "bridge": true})");
  EXPECT_TRUE(boot::gesturesOn(p));
  EXPECT_EQ(touchPlay.back(), true);
  EXPECT_TRUE(page::getElementById("app")->attribute("inert"));
  EXPECT_TRUE(heard(text::text("view.directTouch.on")));
  EXPECT_EQ(page::getElementById("direct-touch")->text(), text::text("view.directTouch.resume"));
  EXPECT_TRUE(saves::canHandTouchBack());
  page::sim::advance(50);
  EXPECT_EQ(sent("page_hidden").back(), R"({"hidden":true})");

  // Handing touch back asks the shell; its answer is the new state.
  answers["direct_touch_wanted"] = R"({"on": true, "passing": false, "wanted": false, "bridge": true})";
  saves::handTouchBack();
  page::sim::advance(50);
  EXPECT_EQ(sent("direct_touch_wanted"), (std::vector<std::string>{R"({"want":false})"}));
  EXPECT_TRUE(heard(text::text("view.directTouch.handedBack")));
  EXPECT_FALSE(saves::canHandTouchBack());

  // An answer that is no state changes nothing, with a warning.
  answers["direct_touch_wanted"] = "[1]";
  core::detach(boot::setDirectTouchWanted(true));
  page::sim::advance(50);
  EXPECT_TRUE(console("warn", "Direct touch didn't change."));
  EXPECT_FALSE(p.directTouch.wanted);
}

TEST_F(TouchBridgeTest, TheBackButtonRoutesAGestureOnlyWithAGameRunning) {
  failures["touch_exploration"] = "not served";  // a failing shell changes nothing
  boot::onModuleLoad();
  EXPECT_EQ(page::sim::callShellFunction("__ambervaultBack", "null"), "false");
  page::sim::advance(300);
  ASSERT_NE(running(), nullptr);
  EXPECT_FALSE(boot::bootPage().touchExploring);
  EXPECT_EQ(page::sim::callShellFunction("__ambervaultBack", "null"), "true");
  EXPECT_EQ(gestures, (std::vector<std::string>{"back"}));
  // The gesture's action reaches the game in its next step.
  page::sim::advance(40);
  EXPECT_EQ(speech::speechManager().settings.mode, speech::SpeechMode::ScreenReader);
}

// A list its items can be worn from gives the sideways swipes the wear menu,
// ahead of its categories.
TEST_F(TouchBridgeTest, AWearableListGivesTheSidewaysSwipesTheWearMenu) {
  failures["touch_exploration"] = "not served";
  boot::onModuleLoad();
  page::sim::advance(300);
  ASSERT_NE(running(), nullptr);
  bool wearable = false;
  running()->wearMenuApplies.fill([&] { return wearable; });
  page::sim::callShellFunction("__ambervaultBack", "null");
  wearable = true;
  page::sim::callShellFunction("__ambervaultBack", "null");
  ASSERT_EQ(contexts.size(), 2u);
  EXPECT_FALSE(contexts[0].sidewaysLeft);
  EXPECT_EQ(contexts[1].sidewaysLeft.value_or(""), "explore.equipment");
  EXPECT_EQ(contexts[1].sidewaysRight.value_or(""), "explore.equipment");
}

}  // namespace
