/*
 * Keeps each value in the page's local storage under prefix plus key, and turns a refused write
 * into an exception so that callers such as writeJson can return false.
 */
#include "saves/local_store.h"

#include <stdexcept>

#include "page/storage.h"
#include "saves/edition.h"

namespace saves {

LocalStore::LocalStore() : prefix_(storePrefix()) {}
LocalStore::LocalStore(std::string prefix) : prefix_(std::move(prefix)) {}

std::optional<std::string> LocalStore::get(const std::string& key) { return page::storageGet(prefix_ + key); }

std::optional<std::string> LocalStore::getFrom(const std::string& prefix, const std::string& key) {
  return page::storageGet(prefix + key);
}

void LocalStore::set(const std::string& key, const std::string& text) {
  if (!page::storageSet(prefix_ + key, text)) throw std::runtime_error("local storage refused " + key);
}

void LocalStore::remove(const std::string& key) { page::storageRemove(prefix_ + key); }

// Nothing is queued here: set has already stored the text or thrown.
core::Task<void> LocalStore::flush() { co_return; }

}  // namespace saves
