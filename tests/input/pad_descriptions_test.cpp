// Pad controls named for the player, and the spoken reports of the
// controller test: raw movements, restless axes and the pad survey.
#include "input/pad_descriptions.h"

#include <gtest/gtest.h>

#include "input/pad_naming.h"
#include "input/pad_profile.h"
#include "page/sim/gamepads.h"
#include "support/sim_page.h"
#include "text/text.h"

namespace {

using input::ControllerStyle;
using input::NameForm;
using Json = nlohmann::ordered_json;

using PadTextTest = SimPageTest;

// A token's name depends on the style and on the form, legend or spoken. The expected names come
// mostly from the text table, so a reworded translation does not break the cases. The fixed
// strings are the spoken Cross button and the tokens that come back unchanged.
TEST_F(PadTextTest, PadNamingInBothForms) {
  struct Case {
    const char* token;
    ControllerStyle style;
    NameForm form;
    std::string want;
  };
  // Stick and pad directions are built from parts: a stick name or an arrow is looked up first and
  // then set into a second text, as the cases below do.
  const std::string ls = text::text("controller.legend.leftStick");
  const std::string spokenRs = text::text("controller.spoken.rightStick");
  const Case cases[] = {
      {"Pad:South", ControllerStyle::PlayStation, NameForm::Spoken, "Cross button"},
      {"Pad:South", ControllerStyle::Xbox, NameForm::Legend, text::text("controller.legend.xbox.South")},
      {"Pad:Home", ControllerStyle::Nintendo, NameForm::Spoken, text::text("controller.spoken.nintendo.Home")},
      {"Pad:LeftStick", ControllerStyle::Xbox, NameForm::Legend,
       text::text("controller.legend.stickClick", {{"stick", ls}})},
      {"Pad:RightStickDownLeft", ControllerStyle::Xbox, NameForm::Spoken,
       text::text("controller.spoken.stickDirection",
                  {{"stick", spokenRs}, {"direction", text::text("controller.spoken.arrows.DownLeft")}})},
      {"Pad:DpadLeft", ControllerStyle::Nintendo, NameForm::Legend,
       text::text("controller.legend.dpad", {{"direction", text::text("controller.legend.arrows.Left")}})},
      // Tokens the naming does not know are named by themselves.
      {"Pad:LeftStickSideways", ControllerStyle::Xbox, NameForm::Spoken, "Pad:LeftStickSideways"},
      {"Pad:DpadNowhere", ControllerStyle::Xbox, NameForm::Spoken, "Pad:DpadNowhere"},
      {"Pad:Paddle1", ControllerStyle::Xbox, NameForm::Legend, "Pad:Paddle1"},
      {"Enter", ControllerStyle::Xbox, NameForm::Legend, "Enter"},
  };
  for (const Case& c : cases) EXPECT_EQ(input::padControlName(c.token, c.style, c.form), c.want) << c.token;
  // Each style names each of its eleven buttons, differently in the two forms.
  for (const char* style : {"xbox", "playstation", "nintendo"}) {
    // These are the controls whose names vary by style. Sticks and the directional pad are named
    // from shared texts and have no entry here.
    for (const char* b : {"South", "East", "West", "North", "LB", "RB", "LT", "RT", "Select", "Start", "Home"}) {
      auto legend = text::tryText(std::string("controller.legend.") + style, b);
      auto spoken = text::tryText(std::string("controller.spoken.") + style, b);
      // Both lookups must have succeeded before the values are read in the next line. An entry
      // missing from the table ends the test and names the style and button.
      ASSERT_TRUE(legend && spoken) << style << " " << b;
      EXPECT_NE(*legend, *spoken) << style << " " << b;
    }
  }
}

TEST_F(PadTextTest, RawInputNamesTheControlItReadsAs) {
  // describeRawInput takes no style, so the current one has to match the style that the helper
  // below uses for the expected names.
  input::setCurrentControllerStyle(ControllerStyle::PlayStation);
  auto spoken = [](const char* token) { return input::padControlName(token, ControllerStyle::PlayStation, NameForm::Spoken); };
  struct Case {
    input::RawMovement m;
    std::string want;
  };
  // A movement holds the pad id, the kind, the index, the value and the resting value. A full
  // press is told without a number, while 0.456 is given as "0.46". An axis is judged by its
  // distance from rest: axis 3 at 0.1 with rest 0.5 has moved by -0.4 and reads as up, though the
  // value is positive. Indexes without a control are called nothing.
  const Case standard[] = {
      {{"Pad", "button", 0, 1, 0}, text::text("controller.raw.button", {{"index", 0}, {"control", spoken("Pad:South")}})},
      {{"Pad", "button", 7, 0.456, 0},
       text::text("controller.raw.buttonAt", {{"index", 7}, {"value", "0.46"}, {"control", spoken("Pad:RT")}})},
      {{"Pad", "button", 20, 1, 0}, text::text("controller.raw.button", {{"index", 20}, {"control", text::text("controller.nothing")}})},
      {{"Pad", "axis", 1, -0.8, 0}, text::text("controller.raw.axis", {{"index", 1}, {"value", "-0.80"}, {"control", spoken("Pad:LeftStickUp")}})},
      {{"Pad", "axis", 2, 0.9, 0}, text::text("controller.raw.axis", {{"index", 2}, {"value", "0.90"}, {"control", spoken("Pad:RightStickRight")}})},
      {{"Pad", "axis", 3, 0.1, 0.5}, text::text("controller.raw.axis", {{"index", 3}, {"value", "0.10"}, {"control", spoken("Pad:RightStickUp")}})},
      {{"Pad", "axis", 5, 1, 0}, text::text("controller.raw.axis", {{"index", 5}, {"value", "1.00"}, {"control", text::text("controller.nothing")}})},
  };
  for (const Case& c : standard) EXPECT_EQ(input::describeRawInput(c.m), c.want) << c.m.kind << " " << c.m.index;

  // From here the pad named Odd is read through its profile and not by the standard layout. Its
  // profile puts South on button 2, both vertical directions on axis 6, a trigger on axis 4 and
  // the right stick on axes 0 and 1.
  input::setPadProfiles(Json::parse(R"({"Odd": {"controls": {
      "South": {"kind": "button", "index": 2},
      "DpadUp": {"kind": "hat", "index": 6, "value": -1},
      "DpadDown": {"kind": "hat", "index": 6, "value": 0.14},
      "LT": {"kind": "trigger", "index": 4, "direction": 1, "rest": -1}},
    "rightStick": {"x": {"index": 0, "direction": -1, "rest": 0}, "y": {"index": 1, "direction": 1, "rest": 0}}}})"));
  // A hat value need only be near the profile's: 0.1 counts as the 0.14 of DpadDown, and -0.9 as
  // the -1 of DpadUp, but 0.5 is too far from both. The trigger rests at -1, so 0.2 is a pull and
  // -1 is nothing. On the stick, direction -1 turns x, so 0.7 is left, and a positive y is up
  // here, against down on the standard layout.
  const std::pair<input::RawMovement, const char*> profiled[] = {
      {{"Odd", "button", 2, 1, 0}, "Pad:South"},
      {{"Odd", "button", 0, 1, 0}, ""},  // button 0 is nothing on this pad
      {{"Odd", "axis", 6, -0.9, 0}, "Pad:DpadUp"},
      {{"Odd", "axis", 6, 0.1, 0}, "Pad:DpadDown"},
      {{"Odd", "axis", 6, 0.5, 0}, ""},
      {{"Odd", "axis", 4, 0.2, -1}, "Pad:LT"},
      {{"Odd", "axis", 4, -1, -1}, ""},
      {{"Odd", "axis", 0, 0.7, 0}, "Pad:RightStickLeft"},  // the stick's x is turned
      {{"Odd", "axis", 1, 0.7, 0}, "Pad:RightStickUp"},
      {{"Odd", "axis", 3, 0.7, 0}, ""},
  };
  // An empty token means that no control was found, with no fallback to the standard layout:
  // button 0 gives nothing here, while it is Pad:South on an ordinary pad.
  for (const auto& [m, token] : profiled) EXPECT_EQ(input::controlOfRawInput(m), token) << m.kind << " " << m.index;
}

TEST_F(PadTextTest, RestlessAxesReport) {
  // With no restless axis there is no report at all, not even a count of zero.
  EXPECT_EQ(input::describeRestlessAxes({}), "");
  // The range is written with two decimals, so -0.3 becomes "-0.30" and a plain 0 becomes "0.00".
  std::string one = text::text("controller.restless.axis", {{"index", 2}, {"low", "-0.30"}, {"high", "0.25"}});
  EXPECT_EQ(input::describeRestlessAxes({{2, -0.3, 0.25}}),
            text::text("controller.restless.report", {{"count", 1}, {"list", one}}));
  std::string two = text::text("controller.restless.axis", {{"index", 5}, {"low", "0.00"}, {"high", "1.00"}});
  // The count covers both axes, and their texts are joined with a semicolon in the order given.
  EXPECT_EQ(input::describeRestlessAxes({{2, -0.3, 0.25}, {5, 0, 1}}),
            text::text("controller.restless.report", {{"count", 2}, {"list", one + "; " + two}}));
}

TEST_F(PadTextTest, SurveyOfThePads) {
  // Taken before any pad support is set, since the later calls change the simulated page for the
  // rest of the test. The surveys are kept as values and described at the end.
  input::GamepadSurvey none = input::surveyGamepads();
  EXPECT_EQ(none.support, "none");
  page::sim::setGamepadSupport(page::PadSupport::Blocked);
  EXPECT_EQ(input::surveyGamepads().support, "blocked");
  // An empty list of pads still means that the page supports them, so this survey leads to "none
  // visible" and not to "no support".
  page::sim::setGamepads({});
  input::GamepadSurvey empty = input::surveyGamepads();

  page::PadState standard = page::sim::standardPad(0, "DualSense");
  // The slot is 3, but the report below calls this pad number 2: pads are numbered by their place
  // in the survey, not by their slot.
  page::PadState odd = page::sim::standardPad(3, "Odd");
  // Not standard, with 12 buttons and 6 axes in place of the standard 17 and 4, so the counts in
  // the survey must come from the pad itself.
  odd.standard = false;
  odd.buttons.resize(12);
  odd.axes.resize(6);
  // Copied after the changes, so it has the same non-standard shape and differs from the other pad
  // in its id alone.
  page::PadState oddProfiled = odd;
  oddProfiled.id = "Odd profiled";
  // The presence of an entry for the id is enough to count as profiled, even when it holds no
  // controls. It has to be set before the survey is taken.
  input::setPadProfiles(Json{{"Odd profiled", Json::object()}});
  page::sim::setGamepads({standard, odd, oddProfiled});
  input::GamepadSurvey three = input::surveyGamepads();
  // The pads are indexed below, so a wrong number has to stop the test here.
  ASSERT_EQ(three.pads.size(), 3u);
  EXPECT_EQ(three.pads[1].buttons, 12);
  EXPECT_EQ(three.pads[1].axes, 6);
  EXPECT_EQ(three.pads[0].style, ControllerStyle::PlayStation);
  EXPECT_TRUE(three.pads[2].profiled);

  const std::string ps = input::controllerStyleName(ControllerStyle::PlayStation);
  const std::string xbox = input::controllerStyleName(ControllerStyle::Xbox);
  struct Case {
    input::GamepadSurvey survey;
    std::string want;
  };
  // A lone pad is described without a number, several are numbered from 1. A non-standard pad gets
  // an extra sentence, but one with a profile gets the profile sentence in its place, which is why
  // the last two pads differ. The instructions close a report that lists pads and are missing from
  // the first three.
  const Case cases[] = {
      {none, text::text("controller.survey.noSupport")},
      {{"blocked", {}}, text::text("controller.survey.blocked")},
      {empty, text::text("controller.survey.noneVisible")},
      {{"ok", {three.pads[0]}},
       text::text("controller.survey.visible", {{"count", 1}}) + " " +
           text::text("controller.survey.pad", {{"id", "DualSense"}, {"buttons", 17}, {"axes", 4}, {"style", ps}}) + " " +
           text::text("controller.survey.instructions")},
      {three,
       text::text("controller.survey.visible", {{"count", 3}}) + " " +
           text::text("controller.survey.numberedPad",
                      {{"number", 1}, {"id", "DualSense"}, {"buttons", 17}, {"axes", 4}, {"style", ps}}) + " " +
           text::text("controller.survey.numberedPad",
                      {{"number", 2}, {"id", "Odd"}, {"buttons", 12}, {"axes", 6}, {"style", xbox}}) + " " +
           text::text("controller.survey.nonStandard") + " " +
           text::text("controller.survey.numberedPad",
                      {{"number", 3}, {"id", "Odd profiled"}, {"buttons", 12}, {"axes", 6}, {"style", xbox}}) + " " +
           text::text("controller.survey.profiled") + " " + text::text("controller.survey.instructions")},
  };
  for (const Case& c : cases) EXPECT_EQ(input::describeGamepadSurvey(c.survey), c.want);
  // The plural forms are the table's own.
  EXPECT_NE(text::text("controller.survey.visible", {{"count", 1}}), text::text("controller.survey.visible", {{"count", 2}}));
}

}  // namespace
