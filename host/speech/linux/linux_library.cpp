/*
 * Creates the Linux speech backends on request and, when start is given a notice, runs a detached
 * thread that polls for a screen reader and reports each change. The thread and the library share
 * only a Watch, whose flag and condition variable let shutdown end the wait early. Shutdown does
 * not join the thread, so a notice may still come shortly afterwards and must own whatever it
 * touches.
 */
#include "speech/linux/linux_library.h"

#include <condition_variable>
#include <mutex>

#include "speech/linux/screen_reader.h"

namespace speech::linuxos {

struct LinuxLibrary::Watch {
  std::mutex mutex;
  std::condition_variable wake;
  bool stopping = false;
};

LinuxLibrary::LinuxLibrary(LinuxLibraryOptions options) : options_(std::move(options)) {
  if (!options_.screenReaderRunning) options_.screenReaderRunning = [] { return screenReaderRunning(); };
}

LinuxLibrary::~LinuxLibrary() { shutdown(); }

Status LinuxLibrary::start(std::function<void()> availabilityNotice) {
  if (!availabilityNotice) return Status::ok();
  auto watch = std::make_shared<Watch>();
  watch_ = watch;
  auto probe = options_.screenReaderRunning;
  auto every = options_.watchEvery;
  try {
    std::thread([watch, probe, every, notice = std::move(availabilityNotice)] {
      bool last = probe();
      std::unique_lock lock(watch->mutex);
      // A timeout yields false and leads to another probe; stopping yields true and ends the
      // thread. The lock is dropped around the probe so that shutdown does not have to wait for
      // one to finish.
      while (!watch->wake.wait_for(lock, every, [&] { return watch->stopping; })) {
        lock.unlock();
        bool now = probe();
        if (now != last) notice();
        last = now;
        lock.lock();
      }
    }).detach();
  } catch (const std::system_error& error) {
    watch_.reset();
    return Status::fail(std::string("the screen-reader watch did not start: ") + error.what());
  }
  return Status::ok();
}

std::unique_ptr<Backend> LinuxLibrary::create(BackendId id) {
  switch (id) {
    case BackendId::Orca: return makeOrcaBackend(options_.screenReaderRunning(), options_.speechd);
    case BackendId::SpeechDispatcher: return makeSpeechDispatcherBackend(options_.speechd);
    case BackendId::ESpeakNG: return makeEspeakBackend(options_.espeak);
    default: return nullptr;
  }
}

void LinuxLibrary::shutdown() {
  if (!watch_) return;
  {
    // Set under the mutex so that the watcher cannot miss it between checking the flag and going
    // to sleep.
    std::lock_guard lock(watch_->mutex);
    watch_->stopping = true;
  }
  watch_->wake.notify_all();
  watch_.reset();
}

}  // namespace speech::linuxos
