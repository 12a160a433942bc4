#pragma once
// A scripted speech library for tests: backends by id with the features,
// names, voices and failures a test gives them; every call is recorded as
// one line "<backend> <operation>[ <argument>]" in the library's log.
#include <deque>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "speech/library.h"

namespace speech::testing {

struct FakeBackendScript {
  std::string name;
  uint32_t features = 0;
  bool initFails = false;
  bool nameFails = false;
  // Results of successive speak/output calls; empty means success.
  std::deque<std::string> speakErrors;
  bool speaking = false;
  std::string setterError;  // every setter fails with it when set
  std::string stopError;
  std::vector<LibraryVoice> voices;
  LibraryVoice current;
};

class FakeLibrary : public Library {
 public:
  std::map<BackendId, FakeBackendScript> backends;
  std::vector<std::string> log;
  int startFailures = 0;  // the first n starts fail
  std::function<void()> notice;
  mutable std::mutex mutex;

  FakeBackendScript& add(BackendId id, std::string name, uint32_t features) {
    auto& b = backends[id];
    b.name = std::move(name);
    b.features = features;
    return b;
  }

  void record(std::string line) {
    std::lock_guard lock(mutex);
    log.push_back(std::move(line));
  }
  std::vector<std::string> takeLog() {
    std::lock_guard lock(mutex);
    auto out = log;
    log.clear();
    return out;
  }

  Status start(std::function<void()> availabilityNotice) override;
  std::unique_ptr<Backend> create(BackendId id) override;
  void shutdown() override { record("library shutdown"); }
};

}  // namespace speech::testing
