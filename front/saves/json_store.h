#pragma once
// Reading and writing JSON values in the active store. A value that is
// absent and one that is there but cannot be read both read as nothing;
// the second is also reported on the page's console, naming the key and
// why, and readStoredJson tells the two apart for callers that must not
// overwrite what they could not read.
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace saves {

// What a key of the store holds.
struct StoredJson {
  enum class State { Absent, Read, Unreadable };
  State state = State::Absent;
  nlohmann::ordered_json value;  // when Read
  std::string error;             // why not, when Unreadable

  bool unreadable() const { return state == State::Unreadable; }
};

// Parses the stored text within the input bounds. A value that cannot be
// read (not JSON, nested or large past the bounds, a repeated key, or a
// store that failed to answer) is Unreadable and reported on the console.
StoredJson readStoredJson(const std::string& key);
StoredJson readStoredJsonFrom(const std::string& prefix, const std::string& key);

// The stored text parsed as JSON (a stored "null" reads as a JSON null);
// nothing when it is absent or unreadable.
std::optional<nlohmann::ordered_json> readJson(const std::string& key);
std::optional<nlohmann::ordered_json> readJsonFrom(const std::string& prefix, const std::string& key);

// False when the value cannot be serialised (text that is not UTF-8, or a
// value nested or large past what a reader takes) or cannot be kept; with
// the save folder, true means queued, not yet on disk.
bool writeJson(const std::string& key, const nlohmann::ordered_json& value);

// Removes the key, ignoring any error.
void removeKey(const std::string& key);

}  // namespace saves
