#pragma once
// The read-only sound bank: categories, variables, curve presets, sounds,
// cues and waves (data/audio/bank.json), with the records of the wave files
// the sound maker rendered (data/audio/files.json). All names are
// case-sensitive.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/ordered_map.h"

namespace audio {

struct Category {
  double volumeDb = 0;
  std::optional<std::string> parent;
  bool backgroundMusic = false;
};

struct Variable {
  double min = 0;
  double max = 0;
  double defaultValue = 0;
  bool global = false;
};

struct CurvePoint {
  double x = 0;
  double y = 0;
};

// parameter "0" is volume in hundredths of a decibel, "1" pitch in cents,
// "2" reverb (never applied).
struct Curve {
  std::string parameter;
  std::vector<CurvePoint> points;
};

struct CurvePreset {
  std::optional<std::string> variable;
  std::vector<Curve> curves;
};

struct Sound {
  double volumeDb = -12;
  double pitch = 0;  // cents
  std::string category = "Default";
  bool loop = false;
  std::vector<std::string> rpcs;
  std::optional<std::pair<double, double>> pitchVariation;  // cents
  std::vector<std::string> waves;
};

struct CueSound {
  std::string sound;
  std::pair<int32_t, int32_t> weight{0, 255};
};

struct Cue {
  std::vector<CueSound> sounds;
  int32_t variationType = 3;
};

struct WaveFile {
  std::string sha1;
  int64_t frames = 0;
  double rate = 44100;
};

struct SoundBank {
  core::OrderedMap<std::string, Category> categories;
  core::OrderedMap<std::string, Variable> variables;
  core::OrderedMap<std::string, CurvePreset> rpcs;
  core::OrderedMap<std::string, Sound> sounds;
  core::OrderedMap<std::string, Cue> cues;
  core::OrderedMap<std::string, std::string> waves;  // wave name to its ".wav" file name
  core::OrderedMap<std::string, WaveFile> files;     // file name to its record
};

// Reads a bank and its file records from their JSON texts. Malformed input
// throws a db::DataError naming the document, the row (a cue, a sound, a
// file, ...) and the field: "data/audio/bank.json: cues.ping.sounds[0]:
// field weight[1] must be a whole number".
SoundBank parseSoundBank(std::string_view bankJson, std::string_view filesJson);
// The game's bank, read once from the embedded data.
const SoundBank& soundBank();

}  // namespace audio
