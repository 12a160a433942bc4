/*
 * Converts between keys and file names byte by byte; keptAsIs picks the bytes the encoder leaves
 * alone, and hexValue reads escaped digits back. Decoding accepts more than encoding produces, so
 * "a" and "%61" both give the key "a".
 */
#include "save_key.h"

#include <cstdint>
#include <stdexcept>

namespace storage {
namespace {

bool keptAsIs(unsigned char c, bool first) {
  if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) return true;
  if (c == '-' || c == '_') return true;
  // A leading "." is escaped, so the key ".." becomes "%2E." and not the parent folder.
  return c == '.' && !first;
}

int hexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

}  // namespace

std::string encodeSaveKey(std::string_view key) {
  if (key.empty()) throw std::invalid_argument("an empty key");
  static constexpr char kDigits[] = "0123456789ABCDEF";
  std::string name;
  name.reserve(key.size());
  for (size_t i = 0; i < key.size(); ++i) {
    // Unsigned, because a negative char shifted right would index before kDigits.
    auto c = static_cast<unsigned char>(key[i]);
    if (keptAsIs(c, i == 0)) {
      name += static_cast<char>(c);
    } else {
      name += '%';
      name += kDigits[c >> 4];
      name += kDigits[c & 0xF];
    }
  }
  return name;
}

std::optional<std::string> decodeSaveName(std::string_view name) {
  std::string key;
  key.reserve(name.size());
  for (size_t i = 0; i < name.size(); ++i) {
    if (name[i] != '%') {
      key += name[i];
      continue;
    }
    // In "a%4" the "%" is at 1 and 1 + 2 reaches the size 3, so the name is refused.
    if (i + 2 >= name.size()) return std::nullopt;  // fewer than two after it
    int hi = hexValue(name[i + 1]);
    int lo = hexValue(name[i + 2]);
    if (hi < 0 || lo < 0) return std::nullopt;
    key += static_cast<char>(static_cast<uint8_t>(hi * 16 + lo));
    i += 2;
  }
  return key;
}

}  // namespace storage
