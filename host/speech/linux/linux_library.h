#pragma once
// The speech library of the Linux host: "Orca" among the screen readers,
// "eSpeak NG" and "Speech Dispatcher" among the system voices; every other
// id has no backend here. Its availability notice comes from a watcher
// thread that looks for a screen reader every two seconds.
#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <thread>

#include "speech/library.h"
#include "speech/linux/espeak_backend.h"
#include "speech/linux/speechd_backend.h"

namespace speech::linuxos {

struct LinuxLibraryOptions {
  SpeechdOptions speechd;
  EspeakOptions espeak;
  std::function<bool()> screenReaderRunning;  // default: screenReaderRunning()
  std::chrono::milliseconds watchEvery{2000};
};

class LinuxLibrary : public Library {
 public:
  explicit LinuxLibrary(LinuxLibraryOptions options = {});
  ~LinuxLibrary() override;
  Status start(std::function<void()> availabilityNotice) override;
  std::unique_ptr<Backend> create(BackendId id) override;
  void shutdown() override;

 private:
  struct Watch;
  LinuxLibraryOptions options_;
  std::shared_ptr<Watch> watch_;
};

}  // namespace speech::linuxos
