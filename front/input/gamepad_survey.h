#pragma once
// What the page offers of game pads, for the controller test and the pad
// set-up: whether pads can be read at all, and each connected pad.
#include <cstdint>
#include <string>
#include <vector>

#include "input/controller_style.h"

namespace input {

struct SurveyedPad {
  std::string id;
  int32_t buttons = 0;
  int32_t axes = 0;
  bool standard = false;
  bool profiled = false;  // a profile is installed for its id
  ControllerStyle style = ControllerStyle::Xbox;
};

struct GamepadSurvey {
  std::string support;  // "ok", "blocked" or "none"
  std::vector<SurveyedPad> pads;
};

GamepadSurvey surveyGamepads();

}  // namespace input
