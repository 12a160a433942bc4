#include "saves/json_store.h"

#include "saves/key_value_store.h"

namespace saves {
namespace {

std::optional<nlohmann::ordered_json> parsed(const std::optional<std::string>& text) {
  if (!text) return std::nullopt;
  auto value = nlohmann::ordered_json::parse(*text, nullptr, false);
  if (value.is_discarded()) return std::nullopt;
  return value;
}

}  // namespace

std::optional<nlohmann::ordered_json> readJson(const std::string& key) {
  try {
    return parsed(keyValueStore().get(key));
  } catch (...) {
    return std::nullopt;
  }
}

std::optional<nlohmann::ordered_json> readJsonFrom(const std::string& prefix, const std::string& key) {
  try {
    return parsed(keyValueStore().getFrom(prefix, key));
  } catch (...) {
    return std::nullopt;
  }
}

bool writeJson(const std::string& key, const nlohmann::ordered_json& value) {
  try {
    keyValueStore().set(key, value.dump());
    return true;
  } catch (...) {
    return false;
  }
}

void removeKey(const std::string& key) {
  try {
    keyValueStore().remove(key);
  } catch (...) {
  }
}

}  // namespace saves
