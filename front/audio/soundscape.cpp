/*
 * Keeps one voice for each sound source of the current floor and drives the sound engine from them
 * at every update. A floor with a new identity replaces all voices; a party that has moved has
 * every level and pan measured again; then each voice is advanced. Continuous voices own a looping
 * instance that is adjusted, paused and resumed, while repeating ones count down and start a
 * separate play each time.
 */
#include "audio/soundscape.h"

#include <algorithm>
#include <cmath>

#include "audio/ambience.h"
#include "audio/sound_engine.h"

namespace audio {
namespace {

constexpr double kRangeDb = -30;
constexpr double kPanWidth = 6;

}  // namespace

SoundRecord soundRecord(std::string cue, std::optional<double> every, std::optional<double> range,
                        std::optional<double> volume) {
  SoundRecord r;
  r.cue = std::move(cue);
  // The checks also keep NaN out: it would pass through the later comparisons and level sums.
  if (every && std::isfinite(*every) && *every > 0) r.every = every;
  if (range && std::isfinite(*range)) r.range = std::max(0.0, *range);
  if (volume && std::isfinite(*volume)) r.volume = std::max(0.0, *volume);
  return r;
}

// With a range of 12, a voice 6 steps away is at -15 dB, about 0.18, and at 12 steps about 0.03,
// after which it drops to 0. A range of 0 is heard only on its own spot, at full level.
double voiceLevel(std::optional<int32_t> distance, double range) {
  if (!distance || *distance > range) return 0;
  return std::pow(10.0, kRangeDb * *distance / std::max(1.0, range) / 20);
}

// A voice 3 tiles east of the party gives 0.5; one 9 tiles west is held at -1.
double voicePan(int32_t voiceX, int32_t partyX) {
  return std::clamp(static_cast<double>(voiceX - partyX) / kPanWidth, -1.0, 1.0);
}

Soundscape::Soundscape(SoundEngine& engine, std::function<double()> random)
    : engine_(engine), random_(std::move(random)) {}

void Soundscape::enter(const SoundscapeFloor& floor) {
  // Stopping comes first because it also clears the floor and the measured position; the next
  // update therefore measures even if the party stands on the same tile.
  stop();
  floor_ = floor.identity();
  for (const SoundSource& s : floor.sources()) {
    Voice v;
    v.at = s.at;
    v.cue = s.sound.cue;
    v.every = s.sound.every;
    v.range = s.sound.range;
    v.volume = s.sound.volume;
    // A random part of the interval, so that voices with equal intervals do not all sound together
    // on arrival.
    v.wait = v.every ? *v.every * random_() : 0;
    voices_.push_back(std::move(v));
  }
}

void Soundscape::measure(const SoundscapeFloor& floor, TilePosition party) {
  std::vector<TilePosition> targets;
  targets.reserve(voices_.size());
  for (const Voice& v : voices_) targets.push_back(v.at);
  std::vector<std::optional<int32_t>> steps = floor.stepsTo(party, targets);
  for (size_t i = 0; i < voices_.size(); ++i) {
    Voice& v = voices_[i];
    v.level = voiceLevel(i < steps.size() ? steps[i] : std::nullopt, v.range);
    v.pan = voicePan(v.at.x, party.x);
  }
}

void Soundscape::update(const SoundscapeFloor& floor, TilePosition party, double seconds) {
  if (floor_.expired() || floor_.lock() != floor.identity()) enter(floor);
  if (voices_.empty()) return;
  // Walking distances are asked for only when the party changes tile, not at every update.
  if (at_ != party) {
    at_ = party;
    measure(floor, party);
  }
  for (Voice& v : voices_) {
    if (v.every) {
      updateRepeating(v, seconds);
    } else {
      updateContinuous(v);
    }
  }
}

void Soundscape::updateContinuous(Voice& v) {
  if (v.level <= 0) {
    // Paused and kept, so the same instance can go on when the party comes back into range.
    if (v.loop) v.loop->pause();
    return;
  }
  if (!v.loop) {
    // A cue that cannot play is tried (and warned of) once, not every step.
    if (v.failed) return;
    CueOptions o;
    o.level = v.level * v.volume;
    o.pan = v.pan;
    o.loop = true;
    // The instance is kept even while its file is loading, so later updates adjust it and do not
    // start a second one.
    v.loop = engine_.play(v.cue, o);
    // The engine has warned of it; a locked engine may yet play it later.
    if (!v.loop && engine_.ready()) v.failed = true;
    return;
  }
  v.loop->setLevel(v.level * v.volume);
  v.loop->setPan(v.pan);
  resumeIfPaused(v.loop);
}

void Soundscape::updateRepeating(Voice& v, double seconds) {
  v.wait -= seconds;
  if (v.wait > 0) return;
  // The next wait is 0.75 to 1.25 times the interval: 6 to 10 seconds for an interval of 8. It is
  // set before the level test, so a voice out of hearing keeps its rhythm and just misses that
  // play.
  v.wait = *v.every * (0.75 + random_() * 0.5);
  if (v.level <= 0) return;
  CueOptions o;
  o.level = v.level * v.volume;
  o.pan = v.pan;
  // Once, whatever the sound's own loop flag: a looping sound played here
  // would run on untracked for ever.
  o.loop = false;
  engine_.play(v.cue, o);
}

void Soundscape::pause() {
  // Only loops are held; a repeating sound already started plays to its end.
  for (Voice& v : voices_)
    if (v.loop) v.loop->pause();
}

void Soundscape::stop() {
  for (Voice& v : voices_)
    if (v.loop) v.loop->stop();
  // Instances must be stopped before the voices go, since the voices hold the pointers used to
  // reach them.
  voices_.clear();
  floor_.reset();
  at_.reset();
}

}  // namespace audio
