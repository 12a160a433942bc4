#pragma once
// Reading the fields of a stored world record (an unlock, a high score):
// a field that is absent keeps its default, one of the wrong kind refuses
// the whole record, since stored values are outside input.
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "core/enum_names.h"

namespace dungeon::record_json {

using Json = nlohmann::ordered_json;

inline bool readField(const Json& o, const char* key, bool& out) {
  auto it = o.find(key);
  if (it == o.end()) return true;
  if (!it->is_boolean()) return false;
  out = it->get<bool>();
  return true;
}

inline bool readField(const Json& o, const char* key, std::string& out) {
  auto it = o.find(key);
  if (it == o.end()) return true;
  if (!it->is_string()) return false;
  out = it->get<std::string>();
  return true;
}

inline bool readField(const Json& o, const char* key, double& out) {
  auto it = o.find(key);
  if (it == o.end()) return true;
  if (!it->is_number()) return false;
  const double v = it->get<double>();
  if (!std::isfinite(v)) return false;
  out = v;
  return true;
}

// A whole number within 32 bits.
inline bool readField(const Json& o, const char* key, int32_t& out) {
  double v = out;
  if (!readField(o, key, v)) return false;
  if (v != std::floor(v) || v < INT32_MIN || v > INT32_MAX) return false;
  out = static_cast<int32_t>(v);
  return true;
}

// An enumeration member by its number; an unknown number refuses.
template <typename E>
bool readEnumField(const Json& o, const char* key, E& out) {
  int32_t n = static_cast<int32_t>(out);
  if (!readField(o, key, n)) return false;
  std::optional<E> e = ::enumFromNumber<E>(n);
  if (!e) return false;
  out = *e;
  return true;
}

}  // namespace dungeon::record_json
