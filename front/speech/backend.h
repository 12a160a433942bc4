#pragma once
// The operations every speech backend offers the speech manager.
#include <string>
#include <vector>

#include "speech/settings.h"
#include "core/signal.h"
#include "speech/status_line.h"

namespace speech {

class SpeechBackend {
 public:
  virtual ~SpeechBackend() = default;
  // Settles when the backend can take the next message.
  virtual core::Signal ready() { return core::Signal::settledNow(); }
  // Settles once, when the message has finished, was skipped or was
  // cancelled. It never fails: a backend's failures become status changes.
  virtual core::Signal speak(const std::string& text, const SpeechSettings& settings) = 0;
  // True after ending the current message, false when none is current.
  virtual bool skip() = 0;
  // Settles every pending message and silences the output.
  virtual void cancel() = 0;
  virtual StatusLine status(const SpeechSettings& settings) = 0;
  virtual std::vector<Voice> voiceList() { return {}; }
};

}  // namespace speech
