#pragma once
// Raw DEFLATE streams (no zlib or gzip wrapper), through zlib.
#include <cstddef>
#include <string>
#include <string_view>

namespace saves {

std::string deflateRaw(std::string_view bytes, int level);
// Throws std::runtime_error when the stream is broken, truncated, followed by
// other bytes, or would inflate past maxBytes.
std::string inflateRaw(std::string_view bytes, size_t maxBytes);

}  // namespace saves
