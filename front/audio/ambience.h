#pragma once
// The directional ambience: a looping wind and door creak for each of the
// four sides, started once and only ever paused and resumed, so each keeps
// its place in its loop. Each step lets through the wind of an open side
// and the creak of a side with a door; a wall silences both. It also keeps
// the floor's rain loop and the town's loop.
#include <array>
#include <memory>
#include <string>

#include "audio/cue_instance.h"

namespace audio {

class SoundEngine;

enum class Side { North = 0, South = 1, East = 2, West = 3 };
enum class SideState { Wall, Door, Open };

// By side, in the order north, south, east, west.
using SideStates = std::array<SideState, 4>;
using SideVolumes = std::array<double, 4>;

// A stored loop volume that is not a number takes the default (81); the
// rest are held to [0, 100].
double loopVolume(double stored);

class Ambience {
 public:
  explicit Ambience(SoundEngine& engine) : engine_(engine) {}
  Ambience(const Ambience&) = delete;
  Ambience& operator=(const Ambience&) = delete;

  // Starts the eight loops, paused at once; nothing while the engine is not
  // ready, and the slots stay empty.
  void initialize(double doorVolume, const SideVolumes& winds);
  const std::shared_ptr<CueInstance>& wind(Side side) const { return winds_[index(side)]; }
  const std::shared_ptr<CueInstance>& door(Side side) const { return doors_[index(side)]; }
  void update(const SideStates& states);
  void pauseAll();
  void stopAll();
  // Sets the loops' volumes (the preferences' sliders).
  void setVolumes(double doorVolume, const SideVolumes& winds);
  // Plays the cue once with the side's pan.
  void playPositional(const std::string& cue, Side side);

  // The floor's rain: a "Rain" loop at the volume (replacing any rain).
  void startRain(double volume);
  void setRainVolume(double volume);
  void stopRain();
  bool raining() const { return rain_ != nullptr; }
  // The town's loop, started once while in town.
  void startTownLoop();
  void stopTownLoop();
  const std::shared_ptr<CueInstance>& rain() const { return rain_; }
  const std::shared_ptr<CueInstance>& townLoop() const { return town_; }

  static double panOf(Side side);

 private:
  static size_t index(Side side) { return static_cast<size_t>(side); }
  SoundEngine& engine_;
  std::array<std::shared_ptr<CueInstance>, 4> winds_;
  std::array<std::shared_ptr<CueInstance>, 4> doors_;
  std::shared_ptr<CueInstance> rain_;
  std::shared_ptr<CueInstance> town_;
};

// Resumes an instance that exists and is paused.
void resumeIfPaused(const std::shared_ptr<CueInstance>& instance);

}  // namespace audio
