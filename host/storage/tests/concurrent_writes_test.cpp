// Writes of one key from several threads at once, with loads running beside
// them: every write succeeds and every load sees one whole value that was
// written.
#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "fault_values.h"
#include "storage/storage_commands.h"
#include "temp_folder.h"

namespace {

TEST(StorageConcurrency, WritesOfOneKeyNeverMixAndLoadsSeeWholeValues) {
  TempFolder tmp;
  const storage::StorageContext ctx{tmp.path() / "com.ambervault.velmound", "com.ambervault.velmound"};
  const std::string key = "AmbervaultSave.sav";
  constexpr int kRounds = 20, kWriters = 4, kWritesEach = 6;

  std::mutex mutex;
  std::set<uint64_t> written;  // serials whose write has started
  std::vector<std::string> problems;
  auto note = [&](const std::string& problem) {
    std::lock_guard lock(mutex);
    if (problems.size() < 10) problems.push_back(problem);
  };
  // The serial a load found for the key, or nothing; notes a broken value.
  auto loadAndCheck = [&](const std::string& when) -> std::optional<uint64_t> {
    nlohmann::json loaded;
    try {
      loaded = storage::runStorageCommand("storage_load", nlohmann::json::object(), ctx);
    } catch (const std::exception& e) {
      note(when + ": the load failed: " + e.what());
      return std::nullopt;
    }
    if (loaded.size() > 1) note(when + ": the load holds more than the one key: " + loaded.dump().substr(0, 200));
    if (!loaded.contains(key)) return std::nullopt;
    const std::string& text = loaded[key].get_ref<const std::string&>();
    auto serial = faultSerial(key, text);
    bool known;
    {
      std::lock_guard lock(mutex);
      known = serial && written.count(*serial);
    }
    if (!serial) note(when + ": a broken value of " + std::to_string(text.size()) + " bytes");
    else if (!known) note(when + ": a value nobody wrote");
    return serial;
  };

  for (int round = 0; round < kRounds && problems.empty(); ++round) {
    std::atomic<bool> writing{true};
    std::thread loader([&] {
      while (writing) loadAndCheck("during round " + std::to_string(round));
    });
    std::vector<std::thread> writers;
    for (int w = 0; w < kWriters; ++w) {
      writers.emplace_back([&, w] {
        for (int i = 0; i < kWritesEach; ++i) {
          uint64_t serial = static_cast<uint64_t>(round) * 1000 + static_cast<uint64_t>(w) * 100 + i + 1;
          // Long and short values side by side, so that a short write can
          // land inside a long one.
          size_t length = (w + i) % 2 == 0 ? 150000 + 997 * i : 10 + i;
          {
            std::lock_guard lock(mutex);
            written.insert(serial);
          }
          try {
            storage::runStorageCommand("storage_write", {{"key", key}, {"text", faultValue(key, serial, length)}},
                                       ctx);
          } catch (const std::exception& e) {
            note("a write failed: " + std::string(e.what()));
          }
        }
      });
    }
    for (auto& t : writers) t.join();
    writing = false;
    loader.join();
    EXPECT_TRUE(loadAndCheck("after round " + std::to_string(round)).has_value()) << "round " << round;
  }
  EXPECT_EQ(problems, std::vector<std::string>{});
}

}  // namespace
