#pragma once
// The sound bank's cues of menu feedback.
#include <string_view>

namespace menus {

inline constexpr std::string_view kCueMenuChange = "MenuChange";            // the selection moved
inline constexpr std::string_view kCueMenuBack = "MenuBack";                // a return or a cancel
inline constexpr std::string_view kCueMenuSelectMinor = "MenuSelectMinor";  // a row was chosen
inline constexpr std::string_view kCueMenuCategory = "MenuCategory";        // a category key

// Plays a cue through the game's sound engine.
void playMenuCue(std::string_view cue);

}  // namespace menus
