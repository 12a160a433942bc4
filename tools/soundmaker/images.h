#pragma once
// The game's three pictures, drawn from shapes: the page icon (16, 32 and 48
// pixels in one icon file), the thumbnail and the wide title image.
#include "png.h"

namespace soundmaker {

Image drawIcon(int size);
Image drawThumbnail(int width, int height);
Image drawTitle(int width, int height);

// Writes favicon.ico, thumbnail.png and assets/title.png below folder.
void writeImages(const std::string& folder);

}  // namespace soundmaker
