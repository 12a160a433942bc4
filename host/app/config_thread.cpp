/*
 * Runs a callable to its end on a new pthread, passing the outcome back through a job on the
 * caller's stack.
 */
#include "app/config_thread.h"

#include <pthread.h>

#include <exception>

namespace app {
namespace {
struct Job {
  const std::function<void()>* work;
  std::string what;
  bool failed = false;
};
void* runJob(void* data) {
  auto* job = static_cast<Job*>(data);
  // An exception that escaped a thread's start routine would end the whole process, so failures
  // are turned into text here.
  try {
    (*job->work)();
  } catch (const std::exception& error) {
    job->failed = true;
    job->what = error.what();
  } catch (...) {
    job->failed = true;
    job->what = "unknown error";
  }
  return nullptr;
}
}  // namespace

ThreadRun runOnBigStack(std::size_t stackBytes, const std::function<void()>& work, std::string& what) {
  pthread_attr_t attr;
  if (pthread_attr_init(&attr) != 0) return ThreadRun::NoThread;
  Job job{&work, {}, false};
  pthread_t thread;
  bool made = pthread_attr_setstacksize(&attr, stackBytes) == 0 && pthread_create(&thread, &attr, runJob, &job) == 0;
  pthread_attr_destroy(&attr);
  if (!made) return ThreadRun::NoThread;
  // The join keeps job alive while the thread uses it and makes its fields readable afterwards.
  pthread_join(thread, nullptr);
  if (job.failed) {
    what = job.what;
    return ThreadRun::Failed;
  }
  return ThreadRun::Done;
}

}  // namespace app
