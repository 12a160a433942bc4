// The pad set-up wizard with a scripted pad: the steps in order, the taken
// rules, stick halves, a drifting axis, the saved profile and stopping.
#include <gtest/gtest.h>

#include "input/pad_profile.h"
#include "input/pad_setup.h"
#include "page/sim/gamepads.h"
#include "saves/preferences.h"
#include "speech/speech_manager.h"
#include "support/sim_page.h"
#include "text/text.h"

namespace {

using input::RawMovement;

class PadSetupTest : public SimPageTest {
 protected:
  static constexpr const char* kPad = "Scripted pad (Vendor: 0001 Product: 0002)";
  void SetUp() override {
    SimPageTest::SetUp();
    page::PadState pad;
    pad.id = kPad;
    pad.buttons.resize(16);
    pad.axes.assign(8, 0.0);
    page::sim::setGamepads({pad});
    speech::speechManager().onSpeak([this](const std::string& line) { said.push_back(line); });
    wizard = std::make_unique<input::PadSetupWizard>(prefs);
    wizard->onFinish = [this](bool saved) { finished = saved; };
    wizard->open();
    wizard->onKey("Space");
  }
  void TearDown() override {
    wizard.reset();
    SimPageTest::TearDown();
  }
  void button(int index) { wizard->onRaw({kPad, "button", index, 1, 0}); }
  void axis(int index, double value, double rest = 0) { wizard->onRaw({kPad, "axis", index, value, rest}); }
  void letGo() { wizard->onQuiet(kPad); }
  // Records a step with a button and lets go.
  void record(int index) {
    button(index);
    letGo();
  }
  std::string last() const { return said.empty() ? "" : said.back(); }

  saves::Preferences prefs;
  std::unique_ptr<input::PadSetupWizard> wizard;
  std::vector<std::string> said;
  std::optional<bool> finished;
};

TEST_F(PadSetupTest, StepsRunInOrderAndATakenButtonIsRefused) {
  ASSERT_EQ(wizard->phase(), "listening");
  EXPECT_EQ(wizard->step(), 0u);
  record(0);
  EXPECT_EQ(wizard->step(), 1u);
  button(0);  // already South
  EXPECT_EQ(wizard->step(), 1u);
  EXPECT_EQ(wizard->phase(), "listening");
  EXPECT_NE(last().find(text::text("padSetup.alreadyAssigned", {{"control", ""}}).substr(0, 10)), std::string::npos)
      << last();
  record(1);
  EXPECT_EQ(wizard->step(), 2u);
  wizard->onKey("Back");
  EXPECT_EQ(wizard->step(), 1u) << "back forgets the previous step";
  record(1);
  EXPECT_EQ(wizard->step(), 2u);
}

TEST_F(PadSetupTest, AxisDirectionsHatsAndSticks) {
  for (int b = 0; b < 4; ++b) record(b);  // the face buttons
  axis(7, -1);                            // D-pad up: a hat value
  letGo();
  axis(7, 1);  // D-pad down on the same axis, far apart: accepted
  letGo();
  EXPECT_EQ(wizard->step(), 6u);
  axis(7, 1);  // the same hat value again: taken
  EXPECT_EQ(wizard->step(), 6u);
  wizard->onKey("Space");  // skip D-pad left
  wizard->onKey("Space");  // and right
  EXPECT_EQ(wizard->step(), 8u);
  axis(2, 1);  // LB as axis 2 plus
  letGo();
  axis(2, -1);  // RB as axis 2 minus: opposite directions do not conflict
  letGo();
  EXPECT_EQ(wizard->step(), 10u);
  for (int i = 0; i < 6; ++i) wizard->onKey("Space");  // triggers to the stick clicks skipped
  ASSERT_EQ(wizard->step(), 16u);
  axis(2, -1);  // a stick half may not take an axis already recorded, in any direction
  EXPECT_EQ(wizard->step(), 16u);
  button(9);
  EXPECT_EQ(last(), text::text("padSetup.moveStick"));
  axis(1, -1);  // left stick up
  letGo();
  axis(0, 1);  // left stick right
  letGo();
  axis(3, -1);  // right stick up, its right half skipped
  letGo();
  wizard->onKey("Space");
  ASSERT_EQ(finished, std::nullopt);
  page::sim::advance(10000);
  ASSERT_EQ(finished, true);
  nlohmann::ordered_json profile = prefs.padProfiles()[kPad];
  EXPECT_EQ(profile["controls"]["South"], (nlohmann::ordered_json{{"kind", "button"}, {"index", 0}}));
  EXPECT_EQ(profile["controls"]["DpadUp"]["kind"], "hat");
  EXPECT_EQ(profile["controls"]["RB"]["direction"], -1);
  EXPECT_FALSE(profile["controls"].contains("DpadLeft"));
  EXPECT_TRUE(profile.contains("leftStick"));
  EXPECT_FALSE(profile.contains("rightStick")) << "one half of a stick saves no stick";
  EXPECT_EQ(profile["leftStick"]["y"]["direction"], -1);
  EXPECT_NE(input::padProfileFor(kPad), nullptr) << "installed for polling";
}

TEST_F(PadSetupTest, ADriftingAxisIsIgnoredAfterThreeUnsolicitedMovements) {
  button(0);  // recorded; now waiting for release
  said.clear();
  axis(5, 0.4);
  axis(5, 0.5);
  EXPECT_TRUE(said.empty());
  axis(5, 0.6);
  ASSERT_EQ(said.size(), 1u);
  EXPECT_EQ(said[0], text::text("padSetup.ignoring", {{"count", 1}, {"axes", "5"}}));
  axis(5, 0.7);
  EXPECT_EQ(said.size(), 1u) << "said once";
  letGo();
  axis(5, 1);  // ignored while listening too
  EXPECT_EQ(wizard->step(), 1u);
}

TEST_F(PadSetupTest, AnotherPadAndATriggerAtRestAreIgnored) {
  wizard->onRaw({"Another pad", "button", 3, 1, 0});
  EXPECT_EQ(wizard->step(), 0u);
  for (int b = 0; b < 4; ++b) record(b);
  for (int i = 0; i < 6; ++i) wizard->onKey("Space");  // to LT
  ASSERT_EQ(wizard->step(), 10u);
  axis(4, 1, -1);  // LT pulled from its rest at -1
  letGo();
  axis(4, -1, -1);  // back at rest: not a movement for RT
  EXPECT_EQ(wizard->step(), 11u);
  EXPECT_EQ(wizard->phase(), "listening");
}

TEST_F(PadSetupTest, EscapeStopsWithoutSaving) {
  record(0);
  wizard->onKey("Escape");
  page::sim::advance(10000);
  EXPECT_EQ(finished, false);
  EXPECT_TRUE(prefs.padProfiles().empty());
}

TEST_F(PadSetupTest, NothingRecordedSavesNothing) {
  for (int i = 0; i < 20; ++i) wizard->onKey("Space");
  EXPECT_EQ(finished, false);
  EXPECT_EQ(last(), text::text("padSetup.nothingRecorded"));
}

}  // namespace
