/*
 * Holds the page's storage as a map from key to value, with an optional limit in bytes that
 * storageSet checks before it writes.
 */
#include <map>

#include "page/sim/loop.h"
#include "page/sim/storage.h"
#include "page/storage.h"

namespace page {
namespace {
std::map<std::string, std::string, std::less<>>& store() {
  static std::map<std::string, std::string, std::less<>> s;
  return s;
}
std::optional<size_t>& quota() {
  static std::optional<size_t> q;
  return q;
}
size_t usedBytes() {
  size_t n = 0;
  for (const auto& [k, v] : store()) n += k.size() + v.size();
  return n;
}
}  // namespace

std::optional<std::string> storageGet(std::string_view key) {
  auto it = store().find(key);
  if (it == store().end()) return std::nullopt;
  return it->second;
}

bool storageSet(std::string_view key, std::string_view value) {
  if (quota()) {
    auto it = store().find(key);
    size_t old = it == store().end() ? 0 : it->first.size() + it->second.size();
    // The old entry is taken off first, so a replacement pays only for the difference. With a
    // quota of 10 and "ab" holding "cdef" (6 bytes), an 8-byte value gives 6 - 6 + 2 + 8 = 10 and
    // fits; a 9-byte one is refused and "cdef" stays.
    if (usedBytes() - old + key.size() + value.size() > *quota()) return false;
  }
  store()[std::string(key)] = std::string(value);
  return true;
}

void storageRemove(std::string_view key) {
  auto it = store().find(key);
  if (it != store().end()) store().erase(it);
}

// The keys come in sorted order, not in the order of writing.
std::vector<std::string> storageKeys() {
  std::vector<std::string> keys;
  for (const auto& [k, v] : store()) keys.push_back(k);
  return keys;
}

namespace sim {
void setStorageQuota(std::optional<size_t> bytes) { quota() = bytes; }
namespace detail {
void resetStorage() {
  store().clear();
  quota().reset();
}
}  // namespace detail
}  // namespace sim

}  // namespace page
