// The host killed at random moments during a stream of writes: after each
// kill, every key must load with its old or its new value, whole.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <sstream>
#include <string>

#include "fault_values.h"
#include "storage/storage_commands.h"
#include "temp_folder.h"

namespace {

struct Round {
  std::string output;  // the writer's announcements
  int status = 0;
};

// Starts the writer, lets it run for delayMs, kills it and collects what it
// announced.
Round runAndKill(const std::string& dataDir, uint64_t seed, uint64_t firstSerial, int delayMs) {
  int fds[2];
  if (pipe(fds) != 0) throw std::runtime_error("pipe");
  pid_t pid = fork();
  if (pid == 0) {
    dup2(fds[1], STDOUT_FILENO);
    close(fds[0]);
    close(fds[1]);
    std::string s = std::to_string(seed), f = std::to_string(firstSerial);
    execl(AV_FAULT_WRITER, AV_FAULT_WRITER, dataDir.c_str(), s.c_str(), f.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  close(fds[1]);
  Round round;
  char buffer[4096];
  auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(delayMs);
  // Drain while it runs, so a full pipe never holds the writer back.
  for (;;) {
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) break;
    pollfd p{fds[0], POLLIN, 0};
    if (poll(&p, 1, static_cast<int>(left.count())) > 0) {
      ssize_t n = read(fds[0], buffer, sizeof buffer);
      if (n <= 0) break;
      round.output.append(buffer, static_cast<size_t>(n));
    }
  }
  kill(pid, SIGKILL);
  waitpid(pid, &round.status, 0);
  for (ssize_t n; (n = read(fds[0], buffer, sizeof buffer)) > 0;) round.output.append(buffer, static_cast<size_t>(n));
  close(fds[0]);
  return round;
}

TEST(StorageCrash, EveryKeyHoldsItsOldOrItsNewValueAfterAKill) {
  TempFolder tmp;
  storage::StorageContext ctx{tmp.path() / "com.ambervault.velmound", "com.ambervault.velmound"};
  const std::set<std::string> keys{"k0", "k1", "k2", "k3", "k4", "k5"};
  std::map<std::string, uint64_t> onDisk;  // serial of each key's value; 0 when it has none
  std::mt19937 random(20261231);
  int killedMidChange = 0;
  const int rounds = 60;

  for (int r = 0; r < rounds; ++r) {
    // Serials of a round start far past any the previous one reached.
    uint64_t firstSerial = static_cast<uint64_t>(r + 1) * 100000000ull;
    Round round = runAndKill(ctx.dataDir.string(), random(), firstSerial, 5 + static_cast<int>(random() % 40));
    ASSERT_TRUE(WIFSIGNALED(round.status) && WTERMSIG(round.status) == SIGKILL)
        << "the writer stopped by itself in round " << r;

    std::optional<std::pair<std::string, uint64_t>> inFlight;
    std::istringstream lines(round.output);
    for (std::string tag; lines >> tag;) {
      if (tag == "S") {
        std::string key;
        uint64_t serial = 0;
        lines >> key >> serial;
        inFlight = {key, serial};
      } else if (tag == "E" && inFlight) {
        onDisk[inFlight->first] = inFlight->second;
        inFlight.reset();
      }
    }
    if (inFlight) ++killedMidChange;

    nlohmann::json loaded = storage::runStorageCommand("storage_load", nlohmann::json::object(), ctx);
    for (auto& [key, value] : loaded.items())
      EXPECT_TRUE(keys.count(key)) << "round " << r << ": unexpected key " << key;
    for (const auto& key : keys) {
      uint64_t now = 0;
      if (loaded.contains(key)) {
        auto serial = faultSerial(key, loaded[key].get<std::string>());
        ASSERT_TRUE(serial) << "round " << r << ": " << key << " holds a broken value";
        now = *serial;
      }
      bool old = now == onDisk[key];
      bool fresh = inFlight && inFlight->first == key && inFlight->second == now;
      EXPECT_TRUE(old || fresh) << "round " << r << ": " << key << " holds " << now << ", expected "
                                << onDisk[key] << (inFlight && inFlight->first == key ? " or the one in flight" : "");
      onDisk[key] = now;
    }
  }
  // Most kills land inside a change, or the test would prove little.
  EXPECT_GT(killedMidChange, rounds / 2);
}

}  // namespace
