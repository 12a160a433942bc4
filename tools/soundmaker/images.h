#pragma once
// The game's pictures, drawn from shapes: the page icon (16, 32 and 48
// pixels in one icon file), the thumbnail, the one-bit title picture of the
// dungeon view and its four door pictures, one per depth.
#include <array>

#include "png.h"

namespace soundmaker {

Image drawIcon(int size);
Image drawThumbnail(int width, int height);
Image drawTitle(int width, int height);
Image drawDoor(int width, int height);

inline constexpr int kTitleWidth = 512;
inline constexpr int kTitleHeight = 342;
// Where the title picture leaves its caption white: x, y, width, height.
inline constexpr std::array<int, 4> kCaptionBox{35, 131, 303, 15};
// The door pictures by depth 1 to 4: width, height.
inline constexpr std::array<std::array<int, 2>, 4> kDoorSizes{{{86, 161}, {55, 101}, {36, 67}, {24, 45}}};

// Writes favicon.ico, thumbnail.png and assets/title.png below folder and,
// given the data folder, the door pictures the game embeds into
// images/door-1.png to door-4.png there (rewritten only when they change).
void writeImages(const std::string& folder, const std::string& dataFolder);

}  // namespace soundmaker
