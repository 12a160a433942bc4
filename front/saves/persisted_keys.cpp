/*
 * Stores short texts as JSON strings under a prefixed name, and reads back an empty text for
 * whatever is not a stored string.
 */
#include "saves/persisted_keys.h"

#include "saves/json_store.h"
#include "saves/store_keys.h"

namespace saves {

bool persistKey(std::string_view name, const std::string& text) {
  return writeJson(kPersistedKeyPrefix + std::string(name), nlohmann::ordered_json(text));
}

std::string retrieveKey(std::string_view name) {
  auto v = readJson(kPersistedKeyPrefix + std::string(name));
  return v && v->is_string() ? v->get<std::string>() : std::string();
}

}  // namespace saves
