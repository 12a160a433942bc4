#include <map>

#include "page/sim/loop.h"
#include "page/storage.h"

namespace page {
namespace {
std::map<std::string, std::string, std::less<>>& store() {
  static std::map<std::string, std::string, std::less<>> s;
  return s;
}
}  // namespace

std::optional<std::string> storageGet(std::string_view key) {
  auto it = store().find(key);
  if (it == store().end()) return std::nullopt;
  return it->second;
}

bool storageSet(std::string_view key, std::string_view value) {
  store()[std::string(key)] = std::string(value);
  return true;
}

void storageRemove(std::string_view key) {
  auto it = store().find(key);
  if (it != store().end()) store().erase(it);
}

std::vector<std::string> storageKeys() {
  std::vector<std::string> keys;
  for (const auto& [k, v] : store()) keys.push_back(k);
  return keys;
}

namespace sim::detail {
void resetStorage() { store().clear(); }
}  // namespace sim::detail

}  // namespace page
