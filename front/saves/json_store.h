#pragma once
// Reading and writing JSON values in the active store. Reads never fail: a
// value that is absent or cannot be parsed reads as nothing.
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace saves {

// The stored text parsed as JSON (a stored "null" reads as a JSON null).
std::optional<nlohmann::ordered_json> readJson(const std::string& key);
std::optional<nlohmann::ordered_json> readJsonFrom(const std::string& prefix, const std::string& key);

// False when the value cannot be serialised or kept; with the save folder,
// true means queued, not yet on disk.
bool writeJson(const std::string& key, const nlohmann::ordered_json& value);

// Removes the key, ignoring any error.
void removeKey(const std::string& key);

}  // namespace saves
