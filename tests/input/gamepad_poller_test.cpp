// The pad poller: standard and recorded layouts, stick hysteresis, the
// right stick's eight directions, and pads coming and going.
#include "input/gamepad_poller.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "input/controller_style.h"
#include "input/pad_axes.h"
#include "page/sim/gamepads.h"
#include "support/sim_page.h"

namespace {

using Tokens = std::vector<std::string>;
using Json = nlohmann::ordered_json;
const double kNaN = std::numeric_limits<double>::quiet_NaN();

class PollerTest : public SimPageTest {
 protected:
  // Polls with pad 0 as it stands; the tokens held after.
  Tokens held() {
    page::sim::setGamepads({pad});
    poller.poll();
    return poller.down();
  }
  void rightStick(double degrees, double magnitude) {
    double r = degrees * 3.14159265358979323846 / 180;
    pad.axes[2] = std::sin(r) * magnitude;
    pad.axes[3] = -std::cos(r) * magnitude;  // the pad's y grows downwards
  }

  page::PadState pad = page::sim::standardPad(0, "Xbox Wireless Controller (STANDARD GAMEPAD)");
  input::GamepadPoller poller;
};

TEST_F(PollerTest, ButtonsPressAndTriggersCountPastHalfway) {
  pad.buttons[0].value = 0.9;  // a value without the pressed flag is no press, but for the triggers
  pad.buttons[6].value = 0.5;
  pad.buttons[7].value = 0.5;
  EXPECT_EQ(held(), Tokens{});
  pad.buttons[6].value = 0.51;
  pad.buttons[7].value = 0.6;
  pad.buttons[9].pressed = true;
  pad.buttons[16].pressed = true;
  EXPECT_EQ(held(), (Tokens{"Pad:LT", "Pad:RT", "Pad:Start", "Pad:Home"}));
  // Buttons past the standard ones are no controls.
  pad = page::sim::standardPad(0, "Big pad");
  pad.buttons.resize(20);
  pad.buttons[17].pressed = pad.buttons[19].pressed = true;
  EXPECT_EQ(held(), Tokens{});
}

TEST_F(PollerTest, PressedAndReleasedSinceTheLastPoll) {
  pad.buttons[0].pressed = true;
  page::sim::setGamepads({pad});
  input::PadPoll first = poller.poll();
  EXPECT_EQ(first.pressed, Tokens{"Pad:South"});
  EXPECT_EQ(poller.poll().pressed, Tokens{});  // no repeat while held
  pad.buttons[0].pressed = false;
  pad.buttons[1].pressed = true;
  page::sim::setGamepads({pad});
  input::PadPoll next = poller.poll();
  EXPECT_EQ(next.pressed, Tokens{"Pad:East"});
  EXPECT_EQ(next.released, Tokens{"Pad:South"});
  poller.reset();
  EXPECT_EQ(poller.poll().pressed, Tokens{"Pad:East"});
}

TEST_F(PollerTest, LeftStickHysteresis) {
  struct Step {
    double x, y;  // as the pad reports them: y grows downwards
    Tokens held;
  };
  const Step steps[] = {
      {0, -0.6, {}},                      // needs more than 0.6 from rest
      {0, -0.61, {"Pad:LeftStickUp"}},
      {0, -0.5, {"Pad:LeftStickUp"}},     // held on down to 0.35
      {0, -0.35, {"Pad:LeftStickUp"}},
      {0, -0.34, {}},
      {0, -0.5, {}},                      // 0.5 from rest is nothing
      {0.7, 0.65, {"Pad:LeftStickDown", "Pad:LeftStickRight"}},
      {-0.7, 0.4, {"Pad:LeftStickDown", "Pad:LeftStickLeft"}},
      {kNaN, kNaN, {}},                   // a NaN axis is centred
  };
  for (const Step& s : steps) {
    pad.axes[0] = s.x;
    pad.axes[1] = s.y;
    EXPECT_EQ(held(), s.held) << s.x << ", " << s.y;
  }
}

TEST_F(PollerTest, RightStickReadsOneOfEightDirections) {
  struct Step {
    double degrees, magnitude;
    const char* token;  // nullptr: nothing
  };
  const Step steps[] = {
      {30, 0.8, "Pad:RightStickUpRight"}, {10, 0.8, "Pad:RightStickUp"},
      {22.4, 0.8, "Pad:RightStickUp"},    {22.6, 0.8, "Pad:RightStickUpRight"},
      {67.4, 0.8, "Pad:RightStickUpRight"}, {67.6, 0.8, "Pad:RightStickRight"},
      {135, 0.8, "Pad:RightStickDownRight"}, {180, 0.8, "Pad:RightStickDown"},
      {-10, 0.8, "Pad:RightStickUp"},     {-30, 0.8, "Pad:RightStickUpLeft"},
      {-90, 0.8, "Pad:RightStickLeft"},   {-135, 0.8, "Pad:RightStickDownLeft"},
      {-160, 0.8, "Pad:RightStickDown"},
      {0, 0, nullptr},
      {90, 0.5, nullptr},                 // 0.5 from rest is nothing
      {90, 0.61, "Pad:RightStickRight"},
      {45, 0.5, "Pad:RightStickUpRight"}, // 0.5 while active stays, turning with it
      {45, 0.36, "Pad:RightStickUpRight"},
      {45, 0.34, nullptr},
  };
  for (const Step& s : steps) {
    rightStick(s.degrees, s.magnitude);
    Tokens want = s.token ? Tokens{s.token} : Tokens{};
    EXPECT_EQ(held(), want) << s.degrees << " degrees at " << s.magnitude;
  }
  // Exactly on an edge the page's Math.round takes the half upwards.
  const std::pair<double, int> edges[] = {{22.5, 1}, {67.5, 2}, {337.5, 0}, {-22.5, 0}, {-337.5, 1},
                                          {382.5, 1}, {359.9, 0}, {-0.0, 0}, {202.5, 5}};
  for (const auto& [angle, sector] : edges) EXPECT_EQ(input::sectorOfAngle(angle), sector) << angle;
}

TEST(PadAxes, NormalisingFromRest) {
  struct Case {
    double v, rest, want;
  };
  const Case cases[] = {
      {0.5, -1, 0.75}, {0.3, 1, -0.35}, {1, 1, 0}, {-1, -1, 0}, {0, 0, 0}, {-0.5, 0, -0.5},
      {2, 0, 1},       {-0.2, 0.2, -0.4 / 1.2}, {kNaN, 0.3, 0},
  };
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(input::normalizeAxis(c.v, c.rest), c.want) << c.v << " at " << c.rest;
}

TEST_F(PollerTest, ARecordedProfileReadsAPadWithoutTheStandardLayout) {
  input::setPadProfiles(Json::parse(R"({
    "Odd pad": {"id": "Odd pad", "controls": {
      "South": {"kind": "button", "index": 3},
      "DpadUp": {"kind": "hat", "index": 9, "value": -1},
      "DpadDown": {"kind": "hat", "index": 9, "value": 0.14},
      "LT": {"kind": "trigger", "index": 4, "direction": 1, "rest": -1},
      "East": {"kind": "axis", "index": 5, "direction": -1, "rest": 0},
      "North": null},
     "leftStick": {"x": {"index": 0, "direction": 1, "rest": 0}, "y": {"index": 1, "direction": -1, "rest": 0}}}
  })"));
  pad.id = "Odd pad";
  pad.standard = false;
  pad.buttons.assign(4, {});
  pad.axes.assign(10, 0);
  pad.axes[4] = -1;
  pad.axes[9] = 1;
  EXPECT_EQ(held(), Tokens{});

  pad.buttons[0].pressed = true;  // button 0 is no South on this pad
  pad.buttons[3].value = 0.6;
  EXPECT_EQ(held(), Tokens{"Pad:South"});
  pad.buttons = std::vector<page::PadButtonState>(4);

  pad.axes[9] = -0.86;  // within 0.15 of the hat's value
  EXPECT_EQ(held(), Tokens{"Pad:DpadUp"});
  pad.axes[9] = -0.84;
  EXPECT_EQ(held(), Tokens{});
  pad.axes[9] = 0;
  EXPECT_EQ(held(), Tokens{"Pad:DpadDown"});
  pad.axes[9] = 1;

  // The trigger rests at -1: halfway is 0, and it needs more than that.
  pad.axes[4] = 0;
  EXPECT_EQ(held(), Tokens{});
  pad.axes[4] = 0.1;
  EXPECT_EQ(held(), Tokens{"Pad:LT"});
  pad.axes[4] = -0.25;  // 0.375: held on above 0.35
  EXPECT_EQ(held(), Tokens{"Pad:LT"});
  pad.axes[4] = -0.35;  // 0.325
  EXPECT_EQ(held(), Tokens{});
  pad.axes[4] = -1;

  pad.axes[5] = -0.61;  // its direction turns it
  pad.axes[1] = -0.7;   // and the stick's y is up when negative
  EXPECT_EQ(held(), (Tokens{"Pad:East", "Pad:LeftStickUp"}));
  pad.axes[5] = -0.4;
  EXPECT_EQ(held(), (Tokens{"Pad:East", "Pad:LeftStickUp"}));
  pad.axes[5] = 0.9;
  EXPECT_EQ(held(), Tokens{"Pad:LeftStickUp"});
}

TEST_F(PollerTest, BadStoredSourcesReadAsNeverActive) {
  Json controls = Json::parse(R"({
    "South": {"kind": "lever", "index": 0},
    "East": {"kind": "button", "index": 2},
    "West": {"kind": "button", "index": -1},
    "North": {"kind": "button", "index": 0.5},
    "LB": {"kind": "button", "index": 1e12},
    "RB": {"kind": "button", "index": "0"},
    "LT": {"kind": "axis", "index": 0, "direction": 2, "rest": 0},
    "RT": {"kind": "axis", "index": 0, "direction": 1},
    "Select": {"kind": "hat", "index": 5, "value": 1},
    "Start": {"kind": "hat", "index": 0},
    "Home": 7,
    "DpadUp": {"kind": "trigger", "index": 1, "direction": -1, "rest": 0}
  })");
  controls["DpadDown"] = Json{{"kind", "axis"}, {"index", 1}, {"direction", 1}, {"rest", kNaN}};
  controls["DpadLeft"] = Json{{"kind", "hat"}, {"index", 1}, {"value", kNaN}};
  Json profile{{"controls", controls},
               {"leftStick", {{"x", {{"index", 7}, {"direction", 1}, {"rest", 0}}}, {"y", "up"}}},
               {"rightStick", 3}};
  input::setPadProfiles(Json{{"Bad pad", profile}, {"Worse pad", "nothing"}});
  pad.id = "Bad pad";
  pad.buttons.assign(2, {true, 1});
  pad.axes.assign(2, 1);
  // Every source is bad but DpadUp's (axis 1 turned: -1 from rest), and
  // nothing indexes past the pad's two buttons and two axes.
  EXPECT_EQ(held(), Tokens{});
  pad.axes[1] = -1;
  EXPECT_EQ(held(), Tokens{"Pad:DpadUp"});

  // A profile that is not a record reads all controls as absent, so
  // nothing of the pad counts; a store value that is no map installs none.
  pad.id = "Worse pad";
  EXPECT_EQ(held(), Tokens{});
  input::setPadProfiles(Json::array({1, 2}));
  EXPECT_EQ(input::padProfileFor("Bad pad"), nullptr);
}

TEST_F(PollerTest, StylesFollowThePadConnectedLast) {
  const std::pair<const char*, input::ControllerStyle> ids[] = {
      {"Wireless Controller (STANDARD GAMEPAD Vendor: 054c Product: 0ce6)", input::ControllerStyle::PlayStation},
      {"DualSense Wireless Controller", input::ControllerStyle::PlayStation},
      {"SONY pad", input::ControllerStyle::PlayStation},
      {"Pro Controller (Vendor: 057e)", input::ControllerStyle::Nintendo},
      {"Joy-Con (L/R)", input::ControllerStyle::Nintendo},
      {"Nintendo Switch Pro", input::ControllerStyle::Nintendo},
      {"Xbox 360 Controller", input::ControllerStyle::Xbox},
      {"Generic USB Joystick", input::ControllerStyle::Xbox},
  };
  for (const auto& [id, style] : ids) EXPECT_EQ(input::controllerStyleOf(id), style) << id;
  EXPECT_EQ(input::styleId(input::ControllerStyle::PlayStation), "playstation");
  EXPECT_EQ(input::CONTROLLER_STYLE_NAMES.size(), 3u);
  EXPECT_EQ(input::controllerStyleName(input::ControllerStyle::Nintendo), "Nintendo");
}

TEST_F(PollerTest, PadsComeAndGoAndTheirTokensMerge) {
  std::vector<std::pair<input::ControllerStyle, std::string>> connects;
  int disconnects = 0;
  poller.onConnect = [&](input::ControllerStyle style, const std::string& id) { connects.emplace_back(style, id); };
  poller.onDisconnect = [&] { ++disconnects; };
  EXPECT_EQ(input::currentControllerStyle(), input::ControllerStyle::Xbox);

  page::PadState sony = page::sim::standardPad(0, "DualShock 4");
  page::PadState switchPad = page::sim::standardPad(1, "Pro Controller");
  sony.buttons[0].pressed = true;
  switchPad.axes[2] = 0.9;
  page::sim::setGamepads({sony});
  poller.poll();
  EXPECT_TRUE(input::padConnected());
  EXPECT_EQ(input::currentControllerStyle(), input::ControllerStyle::PlayStation);
  page::sim::setGamepads({sony, switchPad});
  poller.poll();
  EXPECT_EQ(poller.down(), (Tokens{"Pad:South", "Pad:RightStickRight"}));
  EXPECT_EQ(input::currentControllerStyle(), input::ControllerStyle::Nintendo);
  ASSERT_EQ(connects.size(), 2u);
  EXPECT_EQ(connects[1], std::make_pair(input::ControllerStyle::Nintendo, std::string("Pro Controller")));

  // One goes: its tokens are released, and nobody is told yet.
  page::sim::setGamepads({switchPad});
  EXPECT_EQ(poller.poll().released, Tokens{"Pad:South"});
  EXPECT_EQ(disconnects, 0);
  page::sim::setGamepads({});
  EXPECT_EQ(poller.poll().released, Tokens{"Pad:RightStickRight"});
  EXPECT_EQ(disconnects, 1);
  EXPECT_FALSE(input::padConnected());
  EXPECT_FALSE(poller.connected());
  EXPECT_EQ(input::currentControllerStyle(), input::ControllerStyle::Nintendo);  // the style stays
  poller.poll();
  EXPECT_EQ(disconnects, 1);

  // A pad that comes back is a new connection; a page whose pads cannot
  // be read has none.
  page::sim::setGamepads({sony});
  poller.poll();
  EXPECT_EQ(connects.size(), 3u);
  page::sim::setGamepadSupport(page::PadSupport::Blocked);
  poller.poll();
  EXPECT_EQ(disconnects, 2);
}

}  // namespace
