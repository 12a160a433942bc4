/*
 * Puts one worker under load from four threads that post 200 numbered jobs each, then checks what
 * the jobs recorded. The jobs share three records: the order they ran in per thread, the number
 * running now and the highest number seen at once. These are read once the worker's block has
 * closed, when no job can still be running.
 */
#include "storage/folder_worker.h"

#include <gtest/gtest.h>

#include <atomic>
#include <map>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "storage/storage_log.h"

namespace {

TEST(FolderWorker, RunsJobsOneAtATimeInTheOrderEachThreadHandedThemIn) {
  std::vector<std::string> warnings;
  storage::setWarningSink([&](const std::string& m) { warnings.push_back(m); });
  std::mutex mutex;
  std::map<int, std::vector<int>> ran;  // thread -> its jobs, in the order they ran
  std::atomic<int> running{0}, most{0};
  constexpr int kThreads = 4, kJobs = 200;
  {
    storage::FolderWorker worker;
    std::vector<std::thread> posters;
    for (int t = 0; t < kThreads; ++t) {
      posters.emplace_back([&, t] {
        for (int i = 0; i < kJobs; ++i) {
          worker.post([&, t, i] {
            int now = ++running;
            // Raises `most` to `now` unless it is already as high; a failed exchange reloads
            // `seen`, so the loop tries again with the current value.
            for (int seen = most; now > seen && !most.compare_exchange_weak(seen, now);) {
            }
            std::this_thread::yield();
            {
              std::lock_guard lock(mutex);
              ran[t].push_back(i);
            }
            --running;
            // Thrown last, so job 100 of each thread is already recorded and counted out: `ran`
            // stays complete and four equal warnings are expected.
            if (i == kJobs / 2) throw std::runtime_error("disk gone");
          });
        }
      });
    }
    for (auto& p : posters) p.join();
  }  // the worker ends once the queue is empty
  storage::setWarningSink(nullptr);

  EXPECT_EQ(most.load(), 1);
  std::vector<int> inOrder(kJobs);
  for (int i = 0; i < kJobs; ++i) inOrder[i] = i;
  for (int t = 0; t < kThreads; ++t) EXPECT_EQ(ran[t], inOrder) << "thread " << t;
  EXPECT_EQ(warnings, std::vector<std::string>(kThreads, "a storage job failed: disk gone"));
}

}  // namespace
