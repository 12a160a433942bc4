/*
 * Keeps string values in the browser's localStorage. Each operation fetches the storage object
 * anew through store; where there is none, reads come back empty, storageSet returns false and
 * removal does nothing.
 */
#include <emscripten/val.h>

#include "page/storage.h"

using emscripten::val;

namespace page {
namespace {
// Reading localStorage itself can throw (storage disabled); such a page has
// no storage.
val store() {
  val window = val::global("window");
  try {
    val s = window["localStorage"];
    return s;
  } catch (...) {
    return val::null();
  }
}
}  // namespace

std::optional<std::string> storageGet(std::string_view key) {
  val s = store();
  if (s.isNull() || s.isUndefined()) return std::nullopt;
  val v = s.call<val>("getItem", std::string(key));
  // getItem gives null only for an absent key, so a stored empty string still comes back as a
  // value.
  if (v.isNull()) return std::nullopt;
  return v.as<std::string>();
}

bool storageSet(std::string_view key, std::string_view value) {
  val s = store();
  if (s.isNull() || s.isUndefined()) return false;
  try {
    s.call<void>("setItem", std::string(key), std::string(value));
    return true;
  } catch (...) {
    return false;  // quota exceeded or storage refused
  }
}

void storageRemove(std::string_view key) {
  val s = store();
  if (s.isNull() || s.isUndefined()) return;
  s.call<void>("removeItem", std::string(key));
}

std::vector<std::string> storageKeys() {
  std::vector<std::string> keys;
  val s = store();
  if (s.isNull() || s.isUndefined()) return keys;
  int n = s["length"].as<int>();
  for (int i = 0; i < n; ++i) {
    val k = s.call<val>("key", i);
    // key gives null past the end, which can happen if another tab removes entries during the
    // loop.
    if (!k.isNull()) keys.push_back(k.as<std::string>());
  }
  return keys;
}

}  // namespace page
