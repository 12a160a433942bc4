#pragma once
// The host's four storage commands: the page's save folder on disk and the
// read of another of our applications' values. Each call stands alone: the
// commands keep no state, and calls at the same time as each other leave
// every value whole. The host runs them in order all the same
// (folder_worker.h), so that the last write of a key sent is the one kept.
#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "save_folder.h"

namespace storage {

struct StorageContext {
  std::filesystem::path dataDir;  // this application's per-user data folder
  std::string appIdentifier;      // e.g. "com.ambervault.velmound"
  FolderBounds bounds{};          // what the save folder may hold in all
};

// Whether name is one of storage_load, storage_write, storage_remove and
// storage_read_other.
bool isStorageCommand(const std::string& name);

// Runs one command with the page's argument record. Throws
// std::runtime_error with the text the page's call rejects with.
nlohmann::json runStorageCommand(const std::string& name, const nlohmann::json& args, const StorageContext& ctx);

}  // namespace storage
