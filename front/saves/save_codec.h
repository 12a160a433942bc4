#pragma once
// Packing large values for the store: JSON text, its UTF-8 bytes, raw
// DEFLATE at level 6, then Base64.
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace saves {

// Unpacking refuses values that would inflate past this many bytes.
inline constexpr size_t kMaxUnpackedBytes = 128u << 20;

// Throws when the value holds text that is not UTF-8, or when unpackJson
// would refuse it: nested or holding values past the input bounds, or past
// kMaxUnpackedBytes of JSON.
std::string packJson(const nlohmann::ordered_json& value);
// Throws on anything that is not a packed JSON value, and on one past the
// input bounds, refused while it is read.
nlohmann::ordered_json unpackJson(std::string_view text);

}  // namespace saves
