/*
 * Measures UTF-8 sequences without decoding them. One helper looks at the bytes from a position
 * and returns the sequence's length, or 0 if they are ill-formed. The validity check stops at the
 * first 0, while the printable copy puts a mark in place of that one byte and goes on with the
 * next.
 */
#include "utf8.h"

#include <cstddef>
#include <cstdint>

namespace storage {
namespace {

// Length of the well-formed sequence starting at i, or 0 when it is not one.
size_t sequenceLength(std::string_view s, size_t i) {
  auto byte = [&](size_t k) { return static_cast<uint8_t>(s[k]); };
  uint8_t b0 = byte(i);
  if (b0 < 0x80) return 1;
  size_t len;
  uint8_t lo = 0x80, hi = 0xBF;  // allowed range of the second byte
  if (b0 >= 0xC2 && b0 <= 0xDF) {
    len = 2;
  } else if (b0 >= 0xE0 && b0 <= 0xEF) {
    len = 3;
    if (b0 == 0xE0) lo = 0xA0;  // overlong
    if (b0 == 0xED) hi = 0x9F;  // surrogates
  } else if (b0 >= 0xF0 && b0 <= 0xF4) {
    len = 4;
    if (b0 == 0xF0) lo = 0x90;  // overlong
    if (b0 == 0xF4) hi = 0x8F;  // above U+10FFFF
  } else {
    return 0;
  }
  if (i + len > s.size()) return 0;
  if (byte(i + 1) < lo || byte(i + 1) > hi) return 0;
  for (size_t k = 2; k < len; ++k)
    if ((byte(i + k) & 0xC0) != 0x80) return 0;
  return len;
}

}  // namespace

bool isValidUtf8(std::string_view bytes) {
  for (size_t i = 0; i < bytes.size();) {
    size_t n = sequenceLength(bytes, i);
    if (n == 0) return false;
    i += n;
  }
  return true;
}

std::string printableUtf8(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size());
  for (size_t i = 0; i < bytes.size();) {
    size_t n = sequenceLength(bytes, i);
    bool control = n == 1 && (static_cast<uint8_t>(bytes[i]) < 0x20 || bytes[i] == 0x7F);
    if (n == 0 || control) {
      out += "\xEF\xBF\xBD";
      // Only one byte is skipped, so a cut-off sequence such as E2 82 at the end of the text gives
      // two marks, one per byte.
      i += 1;
    } else {
      out.append(bytes.substr(i, n));
      i += n;
    }
  }
  return out;
}

}  // namespace storage
