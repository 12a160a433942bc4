#pragma once
// One playing (or loading) cue, as handed to the caller.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "page/audio.h"

namespace audio {

class SoundEngine;

// Every field optional. volume, pitch, sizePitch and roomReverb feed the
// bank's curves; level is a linear factor; pan (-1 left to +1 right) makes
// a stereo panner only when present, 0 included.
struct CueOptions {
  std::optional<double> volume = std::nullopt;
  std::optional<double> level = std::nullopt;
  std::optional<double> pan = std::nullopt;
  std::optional<double> pitch = std::nullopt;
  std::optional<double> sizePitch = std::nullopt;
  std::optional<double> roomReverb = std::nullopt;
  std::optional<bool> loop = std::nullopt;
  std::function<void()> onEnded = nullptr;
};

class CueInstance : public std::enable_shared_from_this<CueInstance> {
 public:
  CueInstance(SoundEngine& engine, std::string name, CueOptions opts);
  ~CueInstance();
  CueInstance(const CueInstance&) = delete;
  CueInstance& operator=(const CueInstance&) = delete;

  const std::string& name() const { return name_; }
  const CueOptions& opts() const { return opts_; }

  // Engine-internal: starts playback of a loaded buffer.
  void start(page::audio::Buffer buffer, double duration, double rate, double gain, bool loop,
             std::optional<double> loopLength, double offset = 0);
  std::string resolveSound() const;

  void stop(double fade = 0);
  void setVolume(double volume);
  void setLevel(double level);
  void setPan(double pan);
  void setPitch(double pitch);
  double getVolume() const;
  void pause();
  void resume();
  bool isPlaying() const { return playing_ && !paused_; }
  bool isPaused() const { return paused_; }
  bool playing() const { return playing_; }
  bool stopped() const { return stopped_; }

  page::audio::Node gainNode() const { return gain_; }
  page::audio::Node pannerNode() const { return panner_; }
  page::audio::Node sourceNode() const { return source_; }

 private:
  friend class SoundEngine;
  void ended();

  SoundEngine& engine_;
  std::string name_;
  CueOptions opts_;
  page::audio::Node gain_ = 0;
  page::audio::Node panner_ = 0;
  page::audio::Node source_ = 0;
  bool playing_ = false;
  bool paused_ = false;
  bool stopped_ = false;
  bool ended_ = false;
  void armGuard();

  int32_t guard_ = 0;
  double pendingRate_ = 1;  // the rate to start with
  // Where a one-shot is in its buffer, for the end guard: the buffer
  // position (seconds) at the last rate change, when it was, and the rate.
  double duration_ = 0;
  double position_ = 0;
  double positionAt_ = 0;
  double rate_ = 1;
};

}  // namespace audio
