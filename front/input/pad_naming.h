#pragma once
// Pad controls named for the player in a controller style: short for the
// legends on screen ("LB", "D-pad up"), in full for speech.
#include <string>
#include <string_view>

#include "input/controller_style.h"

namespace input {

enum class NameForm { Legend, Spoken };

// The name of a pad token ("Pad:South") in the style and form; a token the
// naming does not know is named by itself.
std::string padControlName(std::string_view token, ControllerStyle style, NameForm form);

}  // namespace input
