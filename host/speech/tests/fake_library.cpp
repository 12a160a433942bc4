/*
 * Plays a speech library from scripts. FakeLibrary::create gives each backend a reference to the
 * library, for the shared log, and one to its entry in the backends map, so a test that edits a
 * script also changes a backend already in use. Operations are logged before the script decides
 * their result, so failed ones appear too. Reading features, names, voices or the current voice
 * leaves no line.
 */
#include "fake_library.h"

#include "nlohmann/json.hpp"

namespace speech::testing {
namespace {

// JSON output keeps a decimal on whole doubles, so 1 is logged as "1.0" and 0.6 as "0.6", which is
// the form the tests compare with.
std::string number(double v) { return nlohmann::json(v).dump(); }

class FakeBackend : public Backend {
 public:
  FakeBackend(FakeLibrary& library, FakeBackendScript& script) : library_(library), script_(script) {
    library_.record(script_.name + " create");
  }
  ~FakeBackend() override { library_.record(script_.name + " free"); }

  uint32_t features() override { return script_.features; }
  Status initialize() override {
    library_.record(script_.name + " initialize");
    return script_.initFails ? Status::fail("init failed") : Status::ok();
  }
  Result<std::string> name() override {
    if (script_.nameFails) return Result<std::string>::fail("no name");
    return Result<std::string>::of(script_.name);
  }
  Status say(const char* op, const std::string& text, bool interrupt) {
    library_.record(script_.name + " " + op + " " + text + (interrupt ? " interrupt" : ""));
    // Each call uses up one entry, and an empty entry is a success that takes its turn: with {"",
    // "down"} the first call succeeds, the second fails and later ones succeed.
    if (!script_.speakErrors.empty()) {
      std::string error = script_.speakErrors.front();
      script_.speakErrors.pop_front();
      if (!error.empty()) return Status::fail(error);
    }
    return Status::ok();
  }
  Status speak(const std::string& text, bool interrupt) override { return say("speak", text, interrupt); }
  Status output(const std::string& text, bool interrupt) override { return say("output", text, interrupt); }
  Status stop() override {
    library_.record(script_.name + " stop");
    return script_.stopError.empty() ? Status::ok() : Status::fail(script_.stopError);
  }
  Result<bool> isSpeaking() override {
    library_.record(script_.name + " isSpeaking");
    return Result<bool>::of(script_.speaking);
  }
  Status setter(const char* op, double v) {
    library_.record(script_.name + " " + op + " " + number(v));
    return script_.setterError.empty() ? Status::ok() : Status::fail(script_.setterError);
  }
  Status setRate(double v) override { return setter("setRate", v); }
  Status setPitch(double v) override { return setter("setPitch", v); }
  Status setVolume(double v) override { return setter("setVolume", v); }
  Status refreshVoices() override {
    library_.record(script_.name + " refreshVoices");
    return Status::ok();
  }
  Result<std::vector<LibraryVoice>> voices() override { return Result<std::vector<LibraryVoice>>::of(script_.voices); }
  Result<LibraryVoice> currentVoice() override { return Result<LibraryVoice>::of(script_.current); }
  Status setVoice(const LibraryVoice& voice) override {
    library_.record(script_.name + " setVoice " + voice.id);
    return script_.setterError.empty() ? Status::ok() : Status::fail(script_.setterError);
  }

 private:
  FakeLibrary& library_;
  FakeBackendScript& script_;
};

}  // namespace

// The log line shows whether a callback was passed. A scripted failure uses up one of
// startFailures and leaves notice as it was.
Status FakeLibrary::start(std::function<void()> availabilityNotice) {
  record(availabilityNotice ? "library start with notice" : "library start");
  if (startFailures > 0) {
    --startFailures;
    return Status::fail("no library");
  }
  notice = std::move(availabilityNotice);
  return Status::ok();
}

std::unique_ptr<Backend> FakeLibrary::create(BackendId id) {
  auto it = backends.find(id);
  if (it == backends.end()) return nullptr;
  // The script reference stays valid when a test adds more backends, because std::map does not
  // move its entries.
  return std::make_unique<FakeBackend>(*this, it->second);
}

}  // namespace speech::testing
