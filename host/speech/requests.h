#pragma once
// What the page asks of the speech thread, and its answers. Every request
// carries its own one-shot reply.
#include <future>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "speech/channel.h"

namespace speech {

enum class SpeechMode { Synth, ScreenReader };

// "synth" or "screenreader"; nothing for any other text.
std::optional<SpeechMode> speechModeFromName(const std::string& name);

// As the page sends it: rate and pitch in -10..10, volume in 0..100.
struct Voicing {
  double rate = 0;
  double pitch = 0;
  double volume = 100;
  std::optional<std::string> voiceName;
  bool operator==(const Voicing&) const = default;
};

struct SpeakOutcome {
  std::optional<std::string> backend;
  bool screenReader = false;
  bool tracked = false;
  bool operator==(const SpeakOutcome&) const = default;
};

struct SpeechInfo {
  std::optional<std::string> backend;
  bool screenReader = false;
  bool operator==(const SpeechInfo&) const = default;
};

struct Voice {
  std::string name;
  std::string lang;  // empty when the library gives none
  bool operator==(const Voice&) const = default;
};

struct SpeakRequest {
  std::string text;
  Voicing voicing;
  SpeechMode mode = SpeechMode::Synth;
  std::promise<SpeakOutcome> reply;
};
struct IsSpeakingRequest {
  std::promise<bool> reply;
};
struct StopRequest {
  std::promise<void> reply;
};
struct InfoRequest {
  SpeechMode mode = SpeechMode::Synth;
  std::promise<SpeechInfo> reply;
};
struct VoicesRequest {
  std::promise<std::vector<Voice>> reply;
};
struct ScreenReaderRunningRequest {
  std::promise<bool> reply;
};
struct ShutdownRequest {
  std::promise<void> reply;
};

using SpeechRequest = std::variant<SpeakRequest, IsSpeakingRequest, StopRequest, InfoRequest, VoicesRequest,
                                   ScreenReaderRunningRequest, ShutdownRequest>;

// The managed handle: the sending end of the speech thread's channel.
struct Speech {
  Sender<SpeechRequest> sender;
};

}  // namespace speech
