#pragma once
// Text as Unicode code points, for readers that count and quote characters
// as an author sees them rather than as bytes.
#include <string>
#include <string_view>

namespace dungeon {

// The code points of UTF-8 text; a byte that starts no well-formed
// sequence reads as U+FFFD.
std::u32string decodeUtf8(std::string_view text);
// The UTF-8 of code points.
std::string encodeUtf8(std::u32string_view text);
std::string encodeUtf8(char32_t c);

}  // namespace dungeon
