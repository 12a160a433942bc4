#include "saves/key_value_store.h"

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

}  // namespace

KeyValueStore& keyValueStore() { return *activeSlot(); }

void activateStore(std::unique_ptr<KeyValueStore> store) { activeSlot() = std::move(store); }

core::Task<void> flushStore() { return keyValueStore().flush(); }

void setStoreWriteErrorHandler(StoreWriteErrorHandler handler) { handlerSlot() = std::move(handler); }

void reportStoreWriteError(const std::string& key, const std::string& error) {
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

void resetStore() {
  activeSlot() = std::make_unique<LocalStore>();
  handlerSlot() = nullptr;
}

namespace {
const core::ResetHook kReset(resetStore);
}  // namespace

}  // namespace saves
