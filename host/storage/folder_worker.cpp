/*
 * Runs posted jobs one after another on a single thread: post appends under mutex_ and wakes run,
 * which takes out the front job and calls it with the lock released.
 */
#include "folder_worker.h"

#include <exception>
#include <string>
#include <utility>

#include "storage_log.h"

namespace storage {

// thread_ is the last member declared, so the mutex, queue and flag that run uses exist before it
// starts.
FolderWorker::FolderWorker() : thread_([this] { run(); }) {}

FolderWorker::~FolderWorker() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_one();
  thread_.join();
}

void FolderWorker::post(std::function<void()> job) {
  {
    std::lock_guard lock(mutex_);
    jobs_.push_back(std::move(job));
  }
  wake_.notify_one();
}

void FolderWorker::run() {
  for (;;) {
    std::function<void()> job;
    {
      std::unique_lock lock(mutex_);
      wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
      // Tests the queue rather than stopping_, so jobs still queued at destruction run first.
      if (jobs_.empty()) return;  // stopping, with nothing left
      job = std::move(jobs_.front());
      jobs_.pop_front();
    }
    try {
      job();
    } catch (const std::exception& e) {
      warn(std::string("a storage job failed: ") + e.what());
    } catch (...) {
      warn("a storage job failed");
    }
  }
}

}  // namespace storage
