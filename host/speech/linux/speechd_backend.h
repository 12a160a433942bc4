#pragma once
// Backends over speech-dispatcher (libspeechd): "Speech Dispatcher" as a
// system voice, and the connection the screen-reader entry speaks through.
// Is-speaking comes from the daemon's begin and end notices.
#include <memory>
#include <optional>
#include <string>

#include "speech/library.h"

namespace speech::linuxos {

struct SpeechdOptions {
  std::string clientName = "ambervault";
  std::string connectionName = "main";
  // A unix socket path, or empty for the user's default address (which
  // starts the daemon when it is not running).
  std::string socketPath;
};

// One connection to the daemon with its notices. Opened by initialize.
class SpeechdConnection {
 public:
  explicit SpeechdConnection(SpeechdOptions options);
  ~SpeechdConnection();
  SpeechdConnection(const SpeechdConnection&) = delete;
  SpeechdConnection& operator=(const SpeechdConnection&) = delete;

  Status open();
  bool isOpen() const;
  Status say(const std::string& text, bool interrupt);
  Status stop();
  bool speaking() const;
  Status setRate(double v);
  Status setPitch(double v);
  Status setVolume(double v);
  Result<std::vector<LibraryVoice>> voices();
  Status setVoice(const std::string& name);

  struct State;

 private:
  SpeechdOptions options_;
  std::shared_ptr<State> state_;
};

std::unique_ptr<Backend> makeSpeechDispatcherBackend(SpeechdOptions options = {});

// The features of the "Speech Dispatcher" backend.
uint32_t speechDispatcherFeatures();

}  // namespace speech::linuxos
