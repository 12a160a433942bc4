/*
 * Gives each test its own data folder, a context that points the commands at it, and a list that
 * collects their warnings. Setting up only works out the paths; the save folder itself appears
 * when a command or a test makes it.
 */
#pragma once
// A save folder under a fresh temporary data folder, the storage commands on
// it, and the warnings they log.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "storage/storage_commands.h"
#include "storage/storage_log.h"
#include "temp_folder.h"

class StorageCommands : public ::testing::Test {
 protected:
  void SetUp() override {
    ctx.appIdentifier = "com.ambervault.velmound";
    ctx.dataDir = tmp.path() / ctx.appIdentifier;
    saves = ctx.dataDir / "saves";
    storage::setWarningSink([this](const std::string& m) { warnings.push_back(m); });
  }
  // The sink holds a pointer to this fixture, so it must be cleared before the fixture goes.
  void TearDown() override { storage::setWarningSink(nullptr); }

  nlohmann::json run(const std::string& name, const nlohmann::json& args) {
    return storage::runStorageCommand(name, args, ctx);
  }
  // Only std::runtime_error becomes text; another type, such as std::invalid_argument, escapes and
  // fails the test.
  std::string errorOf(const std::string& name, const nlohmann::json& args) {
    try {
      run(name, args);
    } catch (const std::runtime_error& e) {
      return e.what();
    }
    return "(no error)";
  }
  std::set<std::string> namesIn(const std::filesystem::path& folder) {
    std::set<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(folder)) names.insert(e.path().filename().string());
    return names;
  }

  TempFolder tmp;
  storage::StorageContext ctx;
  std::filesystem::path saves;
  std::vector<std::string> warnings;
};
