#pragma once
// One thread that runs the storage commands of one save folder, one at a
// time, in the order they were handed in: two writes of a key sent one
// after the other land in that order, and no load reads the folder halfway
// through a write of this program's. Other commands keep their own threads.
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace storage {

class FolderWorker {
 public:
  FolderWorker();
  // Runs what is still queued, then ends the thread.
  ~FolderWorker();
  FolderWorker(const FolderWorker&) = delete;
  FolderWorker& operator=(const FolderWorker&) = delete;

  // Queues job behind every job handed in before it; callable from any
  // thread. An exception escaping a job is logged and the worker goes on.
  void post(std::function<void()> job);

 private:
  void run();

  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<std::function<void()>> jobs_;
  bool stopping_ = false;
  std::thread thread_;
};

}  // namespace storage
