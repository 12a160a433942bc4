#pragma once
// The host's four storage commands: the page's save folder on disk and the
// read of another of our applications' values. Each call stands alone: the
// commands keep no state and may run at the same time as each other.
#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

namespace storage {

struct StorageContext {
  std::filesystem::path dataDir;  // this application's per-user data folder
  std::string appIdentifier;      // e.g. "com.ambervault.velmound"
};

// Whether name is one of storage_load, storage_write, storage_remove and
// storage_read_other.
bool isStorageCommand(const std::string& name);

// Runs one command with the page's argument record. Throws
// std::runtime_error with the text the page's call rejects with.
nlohmann::json runStorageCommand(const std::string& name, const nlohmann::json& args, const StorageContext& ctx);

}  // namespace storage
