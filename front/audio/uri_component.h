#pragma once
// The page's encodeURIComponent, for the file addresses of sounds and music.
#include <string>

namespace audio {

// encodeURIComponent over UTF-8 bytes.
std::string encodeUriComponent(const std::string& text);

}  // namespace audio
