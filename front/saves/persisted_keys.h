#pragma once
// Short texts kept in the store under "key:" and a name: the save-once
// guard keys of a run.
#include <string>
#include <string_view>

namespace saves {

// Stores the text as a JSON string; false when it cannot be kept.
bool persistKey(std::string_view name, const std::string& text);
// The text stored under the name; empty when absent, unreadable or not a
// JSON string.
std::string retrieveKey(std::string_view name);

}  // namespace saves
