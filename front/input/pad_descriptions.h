#pragma once
// Spoken reports for the controller test and the pad set-up: what a raw
// movement reads as, which axes were set aside as restless, and what pads
// the page can see.
#include <string>
#include <vector>

#include "input/gamepad_survey.h"
#include "input/raw_watcher.h"

namespace input {

// The pad token a raw movement reads as, through the pad's profile when it
// has one, else the standard layout; empty when it reads as none.
std::string controlOfRawInput(const RawMovement& movement);

std::string describeRawInput(const RawMovement& movement);
// The empty text when there are none.
std::string describeRestlessAxes(const std::vector<RestlessAxis>& axes);
std::string describeGamepadSurvey(const GamepadSurvey& survey);

}  // namespace input
