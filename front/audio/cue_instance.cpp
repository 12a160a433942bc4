/*
 * Runs a single cue from its loaded buffer to its end, through a chain of source, gain, optional
 * panner and the category's gain. The gain node exists from construction, so a cue can be paused
 * or stopped before its sound has loaded, and start honours either. Pausing only silences the gain
 * while the source runs on, so a one-shot paused midway still ends on time. Its end is reported
 * once, by the source or by a guard timer, whichever comes first.
 */
#include "audio/cue_instance.h"

#include <algorithm>
#include <cmath>

#include "audio/sound_engine.h"
#include "page/clock.h"
#include "page/console.h"

namespace audio {
namespace {

// How long past its expected end a one-shot may run before it counts as
// ended anyway (a context that never starts must not hold a waiting flow).
constexpr double kEndGraceMs = 250;

bool usable(const std::string& cue, const char* what, double v) {
  if (std::isfinite(v)) return true;
  page::consoleWarn("cue " + cue + ": " + what + " is not a number and is ignored");
  return false;
}

}  // namespace

CueInstance::CueInstance(SoundEngine& engine, std::string name, CueOptions opts)
    : engine_(engine), name_(std::move(name)), opts_(std::move(opts)) {
  gain_ = page::audio::createGain(0);
}

// The page forgets the nodes; the graph keeps whatever still plays.
CueInstance::~CueInstance() {
  if (guard_) page::clearTimeout(guard_);
  page::audio::release(source_);
  page::audio::release(panner_);
  page::audio::release(gain_);
}

// A cue the bank lacks, or one without sounds, is taken as a sound name itself.
std::string CueInstance::resolveSound() const {
  const Cue* cue = engine_.bank().cues.get(name_);
  if (cue && !cue->sounds.empty()) return cue->sounds.front().sound;
  return name_;
}

void CueInstance::start(page::audio::Buffer buffer, double duration, double rate, double gain, bool loop,
                        std::optional<double> loopLength, double offset) {
  // A stop during loading wins over the late start, and a second start is ignored.
  if (stopped_ || source_) return;
  page::audio::SourceSettings settings;
  settings.buffer = buffer;
  settings.loop = loop;
  settings.rate = rate;
  // The loop region is set only when it differs from the whole buffer: offset 0.5 with length 2
  // repeats 0.5 to 2.5 s.
  if (loop && loopLength && (offset > 0 || *loopLength < duration)) {
    settings.loopStart = offset;
    settings.loopEnd = offset + *loopLength;
  }
  // The end callback holds a strong reference, so the instance lives at least as long as that
  // callback does.
  auto self = shared_from_this();
  source_ = page::audio::createSource(settings, [self] { self->ended(); });
  if (!source_) return;
  page::audio::setValue(gain_, paused_ ? 0 : gain);
  page::audio::Node out = gain_;
  if (opts_.pan && page::audio::hasStereoPanner()) {
    panner_ = page::audio::createPanner(std::clamp(*opts_.pan, -1.0, 1.0));
    page::audio::connect(gain_, panner_);
    out = panner_;
  }
  const Sound* sound = engine_.bank().sounds.get(resolveSound());
  page::audio::connect(out, engine_.categoryGain(sound ? sound->category : "Default"));
  page::audio::connect(source_, gain_);
  page::audio::start(source_, 0, offset);
  playing_ = true;
  if (!loop) {
    duration_ = duration;
    position_ = offset;
    positionAt_ = page::now();
    rate_ = rate > 0 ? rate : 1;
    armGuard();
  }
}

// Rearming replaces the old timer. With 3 s of buffer left at rate 1.5 it fires after 2000 + 250
// ms. The weak reference keeps the timer from prolonging the instance's life.
void CueInstance::armGuard() {
  if (guard_) page::clearTimeout(guard_);
  double ms = std::max(0.0, duration_ - position_) / rate_ * 1000.0 + kEndGraceMs;
  std::weak_ptr<CueInstance> weak = shared_from_this();
  guard_ = page::setTimeout(
      [weak] {
        if (auto me = weak.lock()) {
          me->guard_ = 0;
          me->ended();
        }
      },
      ms);
}

void CueInstance::ended() {
  if (ended_) return;
  ended_ = true;
  if (guard_) page::clearTimeout(guard_);
  guard_ = 0;
  playing_ = false;
  if (opts_.onEnded) {
    auto fn = opts_.onEnded;
    fn();
  }
}

void CueInstance::stop(double fade) {
  if (!std::isfinite(fade) || fade < 0) fade = 0;
  stopped_ = true;
  if (!source_) {
    playing_ = false;
    return;
  }
  if (fade > 0) {
    double t = page::audio::currentTime();
    // A ramp runs from the previously scheduled value, so the present gain is pinned first. The
    // source stops 50 ms after the ramp ends: 550 ms from now for a fade of 0.5 s.
    page::audio::setValueAtTime(gain_, page::audio::value(gain_), t);
    page::audio::linearRampToValueAtTime(gain_, 0, t + fade);
    page::audio::Node source = source_;
    page::setTimeout([source] { page::audio::stop(source); }, fade * 1000 + 50);
  } else {
    page::audio::stop(source_);
  }
  playing_ = false;
}

void CueInstance::setVolume(double volume) {
  if (!usable(name_, "volume", volume)) return;
  opts_.volume = volume;
  // While paused the gain must stay 0; resume computes it afresh from the stored options.
  if (!paused_) page::audio::setValue(gain_, engine_.computeGain(name_, opts_));
}

void CueInstance::setLevel(double level) {
  if (!usable(name_, "level", level)) return;
  opts_.level = std::max(0.0, level);
  if (!paused_) page::audio::setValue(gain_, engine_.computeGain(name_, opts_));
}

void CueInstance::setPan(double pan) {
  if (!usable(name_, "pan", pan)) return;
  opts_.pan = pan;
  if (panner_) page::audio::setValue(panner_, std::clamp(pan, -1.0, 1.0));
}

void CueInstance::setPitch(double pitch) {
  if (!usable(name_, "pitch", pitch)) return;
  opts_.pitch = pitch;
  double rate = engine_.computeRate(name_, opts_);
  if (source_) {
    page::audio::setPlaybackRate(source_, rate);
    if (guard_) {
      // The end moves with the rate.
      double t = page::now();
      // Adds the buffer time played at the old rate before switching: 1000 ms at rate 2 adds 2 s.
      position_ += (t - positionAt_) / 1000.0 * rate_;
      positionAt_ = t;
      rate_ = rate > 0 ? rate : 1;
      armGuard();
    }
  } else {
    pendingRate_ = rate;
  }
}

double CueInstance::getVolume() const {
  if (opts_.volume) return *opts_.volume;
  auto it = engine_.variables_.find("Volume");
  return it != engine_.variables_.end() ? it->second : 0;
}

void CueInstance::pause() {
  if (paused_) return;
  paused_ = true;
  page::audio::setValue(gain_, 0);
}

void CueInstance::resume() {
  if (!paused_) return;
  paused_ = false;
  page::audio::setValue(gain_, engine_.computeGain(name_, opts_));
}

}  // namespace audio
