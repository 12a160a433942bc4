#pragma once
// Speech through the player's own screen reader: each message is written
// into an assertive live region, which the screen reader reads out.
#include <cstdint>
#include <map>
#include <optional>

#include "page/clock.h"
#include "page/document.h"
#include "speech/backend.h"

namespace speech {

class LiveRegionSpeech : public SpeechBackend {
 public:
  LiveRegionSpeech() = default;
  LiveRegionSpeech(const LiveRegionSpeech&) = delete;
  LiveRegionSpeech& operator=(const LiveRegionSpeech&) = delete;
  ~LiveRegionSpeech() override;

  void attach(page::Element live) { live_ = live; }
  bool attached() const { return live_.has_value(); }

  core::Signal speak(const std::string& text, const SpeechSettings& settings) override;
  bool skip() override;
  void cancel() override;
  StatusLine status(const SpeechSettings& settings) override;

  size_t waiting() const { return waits_.size(); }

 private:
  struct Wait {
    core::Signal done;
    page::TimerId timer = 0;
  };
  void finish(uint64_t id);

  std::optional<page::Element> live_;
  bool toggle_ = false;
  uint64_t nextId_ = 1;
  std::map<uint64_t, Wait> waits_;  // oldest first
};

}  // namespace speech
