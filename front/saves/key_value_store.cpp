/*
 * Holds the one active store, the write-error handler and the per-key failure counts as
 * process-wide state. Reads and writes reach the store through a reference taken at the time of
 * the call, and a failed write comes back through the report function, which counts it and then
 * tells the handler or the console. A global reset restores all three.
 */
#include "saves/key_value_store.h"

#include <map>

#include "core/global_reset.h"
#include "page/console.h"
#include "saves/local_store.h"

namespace saves {
namespace {

std::unique_ptr<KeyValueStore>& activeSlot() {
  static std::unique_ptr<KeyValueStore> store = std::make_unique<LocalStore>();
  return store;
}

StoreWriteErrorHandler& handlerSlot() {
  static StoreWriteErrorHandler handler;
  return handler;
}

std::map<std::string, int32_t>& errorCounts() {
  static std::map<std::string, int32_t> counts;
  return counts;
}

}  // namespace

KeyValueStore& keyValueStore() { return *activeSlot(); }

// Destroys the store that was active, so a reference taken earlier from keyValueStore() must not
// be kept across this call.
void activateStore(std::unique_ptr<KeyValueStore> store) { activeSlot() = std::move(store); }

core::Task<void> flushStore() { return keyValueStore().flush(); }

void setStoreWriteErrorHandler(StoreWriteErrorHandler handler) { handlerSlot() = std::move(handler); }

void reportStoreWriteError(const std::string& key, const std::string& error) {
  // Counted before the handler runs, so the count rises even when the handler throws.
  ++errorCounts()[key];
  if (handlerSlot()) {
    try {
      handlerSlot()(key, error);
      return;
    } catch (...) {
      // A failing handler must not stop the writer; fall back to the log.
    }
  }
  page::consoleError("Couldn't write " + key + ": " + error);
}

int32_t storeWriteErrorsFor(const std::string& key) {
  auto it = errorCounts().find(key);
  return it == errorCounts().end() ? 0 : it->second;
}

void resetStore() {
  activeSlot() = std::make_unique<LocalStore>();
  handlerSlot() = nullptr;
  errorCounts().clear();
}

namespace {
const core::ResetHook kReset(resetStore);
}  // namespace

}  // namespace saves
