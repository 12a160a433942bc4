#pragma once
// Control of the simulated audio graph: every node with its values, its
// connections and what was played with which gain, rate and pan, on the
// virtual clock; and the sound files the simulated server holds.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "page/audio.h"

namespace page::sim {

struct AudioParamEvent {
  std::string kind;  // "set" or "ramp"
  double value;
  double time;       // context seconds
};

struct AudioNodeRecord {
  audio::Node id = 0;
  std::string kind;  // "destination", "gain", "panner", "shaper", "source"
  double value = 0;  // gain or pan
  std::vector<AudioParamEvent> events;
  std::vector<audio::Node> outputs;
  std::vector<float> curve;  // shaper
  // Sources:
  std::string url;  // of the buffer
  audio::SourceSettings settings;
  std::optional<double> startedAt;  // context seconds
  double offset = 0;
  std::optional<double> stoppedAt;
  bool ended = false;
};

// Every node made since the last reset, in creation order.
const std::vector<AudioNodeRecord>& audioNodes();
const AudioNodeRecord* audioNode(audio::Node id);
// The sources started, in start order.
std::vector<const AudioNodeRecord*> startedSources();
// Every URL fetched, in order.
const std::vector<std::string>& audioFetches();

// A file the server holds: fetching url succeeds with a sound of that length.
void setAudioFile(const std::string& url, double durationSeconds);
// A file that is served but does not decode.
void setUndecodableAudioFile(const std::string& url);
// Fetches answer after this many milliseconds (default 10).
void setAudioLatency(double ms);
// Whether the context starts running (false models a page that refuses to
// start audio before a user gesture: it stays "suspended").
void setAudioCanStart(bool canStart);
void setAudioContextAvailable(bool available);
void setStereoPannerAvailable(bool available);
void setAudioElement(bool present, bool playsOgg);

}  // namespace page::sim

namespace page::sim {

// Runs a command of the handler given to audio::exposeTestCommands; false
// when none was given.
bool runAudioTestCommand(const std::string& command, const std::string& argument,
                         std::function<void(std::string)> done);

}  // namespace page::sim
