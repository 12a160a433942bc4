#pragma once
// Packing large values for the store: JSON text, its UTF-8 bytes, raw
// DEFLATE at level 6, then Base64.
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace saves {

// Unpacking refuses values that would inflate past this many bytes.
inline constexpr size_t kMaxUnpackedBytes = 128u << 20;

// Throws when the value holds text that is not UTF-8.
std::string packJson(const nlohmann::ordered_json& value);
// Throws on anything that is not a packed JSON value.
nlohmann::ordered_json unpackJson(std::string_view text);

}  // namespace saves
