/*
 * Plays the looped sounds around the listener: a wind and a door creak for each of four sides,
 * plus rain and a town loop. initialize starts the side loops and pauses them at once; update then
 * lets at most one per side be heard, according to what lies there. Handles that are null are
 * skipped, so calls made before initialize or after stopAll change nothing on the sides.
 */
#include "audio/ambience.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "audio/sound_engine.h"

namespace audio {
namespace {

constexpr double kDefaultLoopVolume = 81;
constexpr std::array<Side, 4> kSides = {Side::North, Side::South, Side::East, Side::West};

// The north wind plays an octave above the recorded one, the south two
// octaves below that; east and west take the bank's own pitch.
std::optional<double> windPitch(Side side) {
  if (side == Side::North) return 100;
  if (side == Side::South) return 0;
  return std::nullopt;
}

void pauseIf(const std::shared_ptr<CueInstance>& instance) {
  if (instance) instance->pause();
}

}  // namespace

double loopVolume(double stored) {
  // 130 becomes 100 and -5 becomes 0; a value that is infinite or not a number becomes 81, as
  // clamp could not mend the latter.
  return std::isfinite(stored) ? std::clamp(stored, 0.0, 100.0) : kDefaultLoopVolume;
}

double Ambience::panOf(Side side) {
  if (side == Side::East) return 1;
  if (side == Side::West) return -1;
  return 0;
}

void Ambience::initialize(double doorVolume, const SideVolumes& winds) {
  // Leaves the handles as they are, so the sides stay silent until a later call finds the engine
  // ready.
  if (!engine_.ready()) return;
  for (Side side : kSides) {
    size_t i = index(side);
    CueOptions w;
    w.volume = loopVolume(winds[i]);
    w.pan = panOf(side);
    w.pitch = windPitch(side);
    w.loop = true;
    winds_[i] = engine_.play("wind", w);
    // Paused rather than stopped, so that update can resume the same instance.
    pauseIf(winds_[i]);
    CueOptions d;
    d.volume = loopVolume(doorVolume);
    d.pan = panOf(side);
    d.loop = true;
    doors_[i] = engine_.play("doorcreak", d);
    pauseIf(doors_[i]);
  }
}

void Ambience::update(const SideStates& states) {
  for (Side side : kSides) {
    size_t i = index(side);
    switch (states[i]) {
      case SideState::Door:
        pauseIf(winds_[i]);
        resumeIfPaused(doors_[i]);
        break;
      case SideState::Open:
        pauseIf(doors_[i]);
        resumeIfPaused(winds_[i]);
        break;
      case SideState::Wall:
        pauseIf(winds_[i]);
        pauseIf(doors_[i]);
        break;
    }
  }
}

// Rain and the town loop play on; only the sides are paused.
void Ambience::pauseAll() {
  for (size_t i = 0; i < 4; ++i) {
    pauseIf(winds_[i]);
    pauseIf(doors_[i]);
  }
}

void Ambience::stopAll() {
  for (size_t i = 0; i < 4; ++i) {
    if (winds_[i]) winds_[i]->stop();
    if (doors_[i]) doors_[i]->stop();
    // Dropping the handle keeps a later update from resuming a stopped loop.
    winds_[i].reset();
    doors_[i].reset();
  }
  stopRain();
  stopTownLoop();
}

void Ambience::setVolumes(double doorVolume, const SideVolumes& winds) {
  for (size_t i = 0; i < 4; ++i) {
    if (winds_[i]) winds_[i]->setVolume(loopVolume(winds[i]));
    if (doors_[i]) doors_[i]->setVolume(loopVolume(doorVolume));
  }
}

void Ambience::playPositional(const std::string& cue, Side side) {
  CueOptions o;
  o.pan = panOf(side);
  // The instance is not kept, so pauseAll and stopAll do not reach this sound.
  engine_.play(cue, o);
}

void Ambience::startRain(double volume) {
  // Ends the rain already playing, since overwriting its handle would leave a loop that stopRain
  // can no longer reach.
  stopRain();
  CueOptions o;
  o.volume = loopVolume(volume);
  o.loop = true;
  rain_ = engine_.play("Rain", o);
}

void Ambience::setRainVolume(double volume) {
  if (rain_) rain_->setVolume(loopVolume(volume));
}

void Ambience::stopRain() {
  if (rain_) rain_->stop();
  rain_.reset();
}

void Ambience::startTownLoop() {
  // Unlike rain, a town loop that is already held goes on without a restart.
  if (town_) return;
  CueOptions o;
  o.loop = true;
  town_ = engine_.play("TownAmbience", o);
}

void Ambience::stopTownLoop() {
  if (town_) town_->stop();
  town_.reset();
}

void resumeIfPaused(const std::shared_ptr<CueInstance>& instance) {
  // update may run repeatedly with the same states; a loop that is already playing is left
  // untouched.
  if (instance && instance->isPaused()) instance->resume();
}

}  // namespace audio
