/*
 * Passes JSON values between callers and the active store, turning exceptions into results. Both
 * kinds of read go through one helper that fetches the text, parses it within bounds and records
 * which of three states it ended in; the optional-returning reads then fold two of those states
 * into nothing.
 */
#include "saves/json_store.h"

#include <exception>
#include <utility>

#include "core/bounded_json.h"
#include "page/console.h"
#include "saves/key_value_store.h"

namespace saves {
namespace {

// `named` is how the console names the key; get asks the store for its text.
template <class Get>
StoredJson readStored(const std::string& named, Get get) {
  StoredJson out;
  // The fetch runs inside the try as well, so a store that throws ends up Unreadable just as bad
  // JSON does.
  try {
    std::optional<std::string> text = get();
    // The state is still Absent here, so a missing key returns without a console line.
    if (!text) return out;
    out.value = core::parseBoundedJson(*text);
    out.state = StoredJson::State::Read;
    return out;
  } catch (const std::exception& e) {
    out.error = e.what();
  } catch (...) {
    out.error = "an unknown error";
  }
  out.state = StoredJson::State::Unreadable;
  page::consoleError("Couldn't read " + named + ": " + out.error);
  return out;
}

std::optional<nlohmann::ordered_json> valueOf(StoredJson stored) {
  if (stored.state != StoredJson::State::Read) return std::nullopt;
  return std::move(stored.value);
}

}  // namespace

StoredJson readStoredJson(const std::string& key) {
  return readStored(key, [&] { return keyValueStore().get(key); });
}

StoredJson readStoredJsonFrom(const std::string& prefix, const std::string& key) {
  return readStored(prefix + key, [&] { return keyValueStore().getFrom(prefix, key); });
}

std::optional<nlohmann::ordered_json> readJson(const std::string& key) { return valueOf(readStoredJson(key)); }

std::optional<nlohmann::ordered_json> readJsonFrom(const std::string& prefix, const std::string& key) {
  return valueOf(readStoredJsonFrom(prefix, key));
}

bool writeJson(const std::string& key, const nlohmann::ordered_json& value) {
  try {
    // The text is built before set runs, so a value that cannot be serialised leaves the stored
    // one untouched.
    keyValueStore().set(key, core::dumpBoundedJson(value));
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
