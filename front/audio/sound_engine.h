#pragma once
// The cue engine: plays the bank's cues on the page's audio graph. Each play
// returns a CueInstance at once, before its sound has loaded; the caller may
// pause, stop, re-level, re-pan or re-pitch it meanwhile. Nothing here
// throws into the game: unknown cues, bad options and files that cannot be
// loaded give silence and a console warning.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "audio/cue_instance.h"
#include "audio/sound_bank.h"
#include "core/task.h"
#include "page/audio.h"

namespace audio {

// A finished, pending or failed load of one file, shared by every play of it.
struct Load {
  bool done = false;
  bool ok = false;
  page::audio::Buffer buffer = 0;
  double duration = 0;  // of the decoded sound, seconds
  double skip = 0;      // seconds to start into the buffer
  std::string error;
  std::vector<std::function<void(const Load&)>> waiters;
};

struct SequenceEntry {
  std::string cue;
  double delay = 0;  // milliseconds to wait after playing it
  std::optional<double> sizePitch;
};

inline constexpr int32_t AAC_PRIMING_FRAMES = 1024;

// The skip of an "m4a" copy: 1024 frames when the decoder kept the
// encoder's priming frames, else 0.
double aacPriming(const WaveFile& record, double decodedDuration);

class SoundEngine {
 public:
  // random: the engine's own uniform source in [0, 1) for wave choice and
  // pitch spread; never the game's seeded generator. Empty: a private
  // generator seeded from the page.
  explicit SoundEngine(const SoundBank& bank, std::function<double()> random = {});
  SoundEngine(const SoundEngine&) = delete;
  SoundEngine& operator=(const SoundEngine&) = delete;

  void unlock();
  bool ready() const { return ctx_; }
  void setVoiceOverActive(bool active);
  bool voiceOverActive() const { return voiceOverActive_; }
  page::audio::Node categoryGain(const std::string& category) const;
  page::audio::Node master() const { return master_; }
  page::audio::Node effectsOutput() const { return effectsOutput_; }

  void setGlobalVolume(double volume);
  double getGlobalVolume() const { return globalVolume_; }
  void applyGlobalVolume();

  bool hasCue(const std::string& name) const { return bank_.cues.contains(name); }
  std::optional<std::string> waveFile(const std::string& sound);
  // The authored length of a file, from its record.
  std::optional<double> authoredLength(const std::string& file) const;
  void load(const std::string& file, std::function<void(const Load&)> done);
  core::Task<void> preload(std::vector<std::string> cues);

  double variableValue(const std::string& variable, const CueOptions& opts) const;
  double computeGain(const std::string& cue, const CueOptions& opts) const;
  double computeRate(const std::string& cue, const CueOptions& opts);

  std::shared_ptr<CueInstance> play(const std::string& cue, CueOptions opts = {});
  core::Task<void> playAndWait(std::string cue, CueOptions opts = {});
  core::Task<void> playSequence(std::vector<SequenceEntry> entries);

  // A draw of the engine's own source in [0, 1), for the sound layers
  // above it (the soundscape's jitter).
  double uniform() { return draw(); }

  const std::string& preferredCopy() const { return copy_; }
  const SoundBank& bank() const { return bank_; }
  std::string baseUrl = "audio/sounds/";

 private:
  friend class CueInstance;
  const Sound* soundOf(const std::string& cue) const;
  std::shared_ptr<CueInstance> playWith(const std::string& cue, CueOptions opts, std::function<void()> onFailed);
  void loadCopy(const std::string& file, std::shared_ptr<Load> load, size_t attempt);
  void finish(const std::shared_ptr<Load>& load);
  void fetchNamed(const std::string& url, const std::string& file, std::shared_ptr<Load> load,
                  std::function<void(bool)> next);
  double draw();

  const SoundBank& bank_;
  std::function<double()> random_;
  bool ctx_ = false;
  page::audio::Node master_ = 0;
  page::audio::Node effectsOutput_ = 0;
  std::map<std::string, page::audio::Node> categories_;
  std::map<std::string, std::shared_ptr<Load>> buffers_;
  std::string copy_;
  double globalVolume_ = 80.65;
  std::map<std::string, double> variables_;
  bool voiceOverActive_ = false;
  bool warnedSuspended_ = false;
};

// The game's one engine over the game's bank.
SoundEngine& soundEngine();
// A fresh game engine (locked, nothing loaded), for tests that reset the
// simulated page under it.
void resetSoundEngine();

}  // namespace audio
