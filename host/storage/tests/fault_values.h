#pragma once
// Values that carry their own identity, so that a torn or mixed file shows:
// "<key>|<serial>|<length>|" followed by length bytes drawn from the serial,
// then "|end".
#include <cstdint>
#include <exception>
#include <optional>
#include <string>

inline std::string faultPayload(uint64_t serial, size_t length) {
  std::string payload(length, ' ');
  uint64_t x = serial * 0x9E3779B97F4A7C15ull + 1;
  for (auto& c : payload) {
    x ^= x << 13;
    x ^= x >> 7;
    x ^= x << 17;
    c = static_cast<char>('a' + x % 26);
  }
  return payload;
}

inline std::string faultValue(const std::string& key, uint64_t serial, size_t length) {
  return key + "|" + std::to_string(serial) + "|" + std::to_string(length) + "|" + faultPayload(serial, length) + "|end";
}

// The serial a value was written with, or nothing when it is not whole.
inline std::optional<uint64_t> faultSerial(const std::string& key, const std::string& value) {
  size_t a = value.find('|');
  if (a == std::string::npos || value.substr(0, a) != key) return std::nullopt;
  size_t b = value.find('|', a + 1);
  if (b == std::string::npos) return std::nullopt;
  size_t c = value.find('|', b + 1);
  if (c == std::string::npos) return std::nullopt;
  uint64_t serial = 0;
  size_t length = 0;
  try {
    serial = std::stoull(value.substr(a + 1, b - a - 1));
    length = std::stoull(value.substr(b + 1, c - b - 1));
  } catch (const std::exception&) {
    return std::nullopt;  // a mix of two values can garble the numbers
  }
  if (value != faultValue(key, serial, length)) return std::nullopt;
  return serial;
}
