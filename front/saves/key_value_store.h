#pragma once
// Everything the game keeps between sessions is a text under a text key in
// the one active store. It starts as the page's local storage and becomes
// the host's save folder once that has been read; it never switches back,
// and nothing is copied between the two.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/task.h"

namespace saves {

class KeyValueStore {
 public:
  virtual ~KeyValueStore() = default;
  virtual std::optional<std::string> get(const std::string& key) = 0;
  // A value stored under another edition's prefix.
  virtual std::optional<std::string> getFrom(const std::string& prefix, const std::string& key) = 0;
  // Throws when the value cannot be kept (local storage full).
  virtual void set(const std::string& key, const std::string& text) = 0;
  virtual void remove(const std::string& key) = 0;
  // Settles once every change made so far has been written or has failed.
  virtual core::Task<void> flush() = 0;
};

// The active store.
KeyValueStore& keyValueStore();
// Makes store the active one (the save folder, once it is open).
void activateStore(std::unique_ptr<KeyValueStore> store);

// The active store's flush.
core::Task<void> flushStore();

using StoreWriteErrorHandler = std::function<void(const std::string& key, const std::string& error)>;
// Replaces what is called when a queued write fails. The default logs
// "Couldn't write <key>: <error>" to the console.
void setStoreWriteErrorHandler(StoreWriteErrorHandler handler);
void reportStoreWriteError(const std::string& key, const std::string& error);
// How many queued writes of the key have failed so far: a caller that needs
// to know whether its own write landed compares the count around a flush.
int32_t storeWriteErrorsFor(const std::string& key);

// Back to the page's local storage and the default handler (between tests).
void resetStore();

}  // namespace saves
