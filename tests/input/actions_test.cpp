// Actions of a step, from keys typed on the simulated page through the
// default keymap, and those injected by the game and the page.
#include "input/actions.h"

#include <gtest/gtest.h>

#include "page/sim/gamepads.h"
#include "page/sim/keys.h"
#include "support/sim_page.h"

namespace {

using page::sim::SimKey;

class ActionsTest : public SimPageTest {
 protected:
  void SetUp() override {
    SimPageTest::SetUp();
    input.attach();
    input.update();  // the game's first step
  }
  static SimKey key(const char* code, const char* value, bool ctrl = false, bool alt = false, bool shift = false) {
    SimKey k;
    k.code = code;
    k.key = value;
    k.ctrl = ctrl;
    k.alt = alt;
    k.shift = shift;
    return k;
  }
  // The actions pressed in the step after typing.
  std::vector<std::string> pressedAfter(std::function<void()> typing) {
    typing();
    input.update();
    std::vector<std::string> out;
    for (const auto& a : input::ACTIONS)
      if (actions.pressed(a.id)) out.emplace_back(a.id);
    return out;
  }

  input::InputState input;
  input::Keymap keymap{input::defaultKeymapFile(false)};
  input::Actions actions{input, keymap};
};

using Ids = std::vector<std::string>;

TEST_F(ActionsTest, ChordsTypedOnTheKeyboard) {
  // Ctrl+K: the lone Control press skips speech first, then K with Control held asks for help.
  EXPECT_EQ(pressedAfter([] { page::sim::keyDown(key("ControlLeft", "Control", true)); }), Ids{"speech.skip"});
  EXPECT_EQ(pressedAfter([] {
              page::sim::typeKey(key("KeyK", "k", true));
              page::sim::keyUp(key("ControlLeft", "Control"));
            }),
            Ids{"system.keyHelp"});
  // Alt+S in one step: both the lone Alt and the chord.
  EXPECT_EQ(pressedAfter([] {
              page::sim::keyDown(key("AltRight", "Alt", false, true));
              page::sim::typeKey(key("KeyS", "s", false, true));
              page::sim::keyUp(key("AltRight", "Alt"));
            }),
            (Ids{"menu.repeatSelection", "speech.modeSynth"}));
  // Shift+Tab goes back a category and not forward; a tap of Shift alone
  // opens the context menu from either side.
  EXPECT_EQ(pressedAfter([] {
              page::sim::keyDown(key("ShiftLeft", "Shift", false, false, true));
              page::sim::typeKey(key("Tab", "Tab", false, false, true));
              page::sim::keyUp(key("ShiftLeft", "Shift"));
            }),
            (Ids{"menu.previousCategory", "menu.contextMenu"}));
  EXPECT_EQ(pressedAfter([] { page::sim::typeKey(key("ShiftRight", "Shift", false, false, true)); }),
            Ids{"menu.contextMenu"});
  EXPECT_EQ(pressedAfter([] { page::sim::typeKey(key("Tab", "Tab")); }), Ids{"menu.nextCategory"});
  // Ctrl held for "." travels rather than taking the stairs.
  EXPECT_EQ(pressedAfter([] { page::sim::typeKey(key("Period", ".", true)); }), Ids{"explore.travelDown"});
  EXPECT_EQ(pressedAfter([] { page::sim::typeKey(key("Period", ".")); }), Ids{"explore.stairsDown"});
  EXPECT_TRUE(actions.modifiers().ctrl == false && actions.modifiers().shift == false);
}

TEST_F(ActionsTest, PressRepeatAndHoldOfAHeldKey) {
  page::sim::keyDown(key("ArrowUp", "ArrowUp"));
  input.update();
  EXPECT_TRUE(actions.pressed("move.north"));
  EXPECT_TRUE(actions.repeat("move.north"));
  page::sim::keyDown(key("ArrowUp", "ArrowUp"), true);
  input.update();
  EXPECT_FALSE(actions.pressed("move.north"));
  EXPECT_TRUE(actions.repeat("move.north"));
  EXPECT_TRUE(actions.held("move.north"));
  input.update();
  EXPECT_FALSE(actions.repeat("move.north"));
  EXPECT_TRUE(actions.held("move.north"));
  page::sim::keyDown(key("Numpad8", "8"));
  input.update();
  EXPECT_TRUE(actions.held("battle.aimHead"));
  EXPECT_FALSE(actions.held("battle.aimTorso"));
}

TEST_F(ActionsTest, APadSouthPressSelectsAndSkipsSpeech) {
  input.gamepad = std::make_unique<input::GamepadPoller>();
  page::PadState pad = page::sim::standardPad(0, "Pad");
  pad.buttons[0].pressed = true;
  page::sim::setGamepads({pad});
  EXPECT_EQ(pressedAfter([] {}), (Ids{"system.select", "speech.skip"}));
  // The boot's pad sink may take it first: then the game sees neither.
  input.padSink = [](const std::string& token) { return token == "Pad:South"; };
  pad.buttons[0].pressed = false;
  page::sim::setGamepads({pad});
  input.update();
  pad.buttons[0].pressed = true;
  page::sim::setGamepads({pad});
  EXPECT_EQ(pressedAfter([] {}), Ids{});
}

TEST_F(ActionsTest, TestingActionsLiveOnlyWhenInjected) {
  EXPECT_EQ(pressedAfter([] {
              page::sim::typeKey(key("F12", "F12"));
              page::sim::typeKey(key("KeyT", "t", true));
            }),
            Ids{"explore.travelTo"});  // Ctrl+T is no floor down here: T alone answers it
  actions.pushKey("testing.tools");
  EXPECT_FALSE(actions.pressed("testing.tools"));  // not in this step
  input.update();
  EXPECT_TRUE(actions.pressed("testing.tools"));
  EXPECT_TRUE(actions.held("testing.tools"));
  input.update();
  EXPECT_FALSE(actions.pressed("testing.tools"));

  // With the testing switch on, their keys work.
  input::KeymapOptions testingOn;
  testingOn.testing = true;
  input::Keymap testingKeys(input::defaultKeymapFile(false), testingOn);
  input::Actions withTesting(input, testingKeys);
  page::sim::typeKey(key("KeyT", "t", true));
  input.update();
  EXPECT_TRUE(withTesting.pressed("testing.floorDown"));
  EXPECT_FALSE(withTesting.pressed("explore.travelTo"));
}

TEST_F(ActionsTest, ConsumeAndPushWithinAStep) {
  page::sim::typeKey(key("KeyW", "w"));  // W is nobody's key
  keymap.onChange([] {});
  page::sim::typeKey(key("ArrowUp", "ArrowUp"));
  input.update();
  ASSERT_TRUE(actions.pressed("move.north"));
  actions.consume("move.north");
  EXPECT_FALSE(actions.pressed("move.north"));
  // The first-person view takes the press and pushes the move of its
  // facing, which may be the same action: it acts, for this step only.
  actions.pushCurrent("move.north");
  EXPECT_TRUE(actions.pressed("move.north"));
  EXPECT_TRUE(actions.held("move.north"));
  input.update();
  EXPECT_FALSE(actions.pressed("move.north"));

  // A consumed action loses an injection, and a push for the next step
  // survives a consume in this one.
  actions.pushCurrent("menu.examine");
  actions.consume("menu.examine");
  actions.pushKey("menu.compare");
  actions.consume("menu.compare");
  EXPECT_FALSE(actions.pressed("menu.examine"));
  input.update();
  EXPECT_TRUE(actions.pressed("menu.compare"));
  EXPECT_FALSE(actions.pressed("menu.examine"));
}

}  // namespace
