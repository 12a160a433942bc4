#pragma once
// The speech family's texts in the player's language.
#include <string>
#include <string_view>

#include "speech/status_line.h"

namespace speech {

std::string speechText(std::string_view key);

}  // namespace speech
