/*
 * Percent-encodes text byte by byte, so a character of several bytes gives several groups: é (C3
 * A9) becomes %C3%A9.
 */
#include "audio/uri_component.h"

#include <cctype>
#include <string_view>

namespace audio {

std::string encodeUriComponent(const std::string& text) {
  static const char* kHex = "0123456789ABCDEF";
  std::string out;
  // Unsigned, because isalnum and the kHex index need non-negative values.
  for (unsigned char c : text) {
    if (std::isalnum(c) || std::string_view("-_.!~*'()").find(static_cast<char>(c)) != std::string_view::npos) {
      out.push_back(static_cast<char>(c));
    } else {
      out.push_back('%');
      out.push_back(kHex[c >> 4]);
      out.push_back(kHex[c & 15]);
    }
  }
  return out;
}

}  // namespace audio
