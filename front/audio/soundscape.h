#pragma once
// The soundscape of a floor: a voice for each sounding spot and room, whose
// level falls with the walking distance from the party (-30 dB at its
// range) and whose pan follows the east-west offset (full at 6 tiles). A
// voice loops continuously or plays again every few seconds with a jitter.
// The floor is seen through a narrow face, so this layer needs no map.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "audio/cue_instance.h"

namespace audio {

class SoundEngine;

// A sound as a floor's data gives it: a cue, and for a repeating one the
// seconds between plays.
struct SoundRecord {
  std::string cue;
  std::optional<double> every;  // nothing: a continuous loop
  double range = 12;            // walking steps at which it fades out
  double volume = 1;            // linear factor
};

// A record as read from data: a negative range counts as 0, an `every`
// that is not a positive number as absent, a volume that is not a number
// as 1 (negative as 0).
SoundRecord soundRecord(std::string cue, std::optional<double> every, std::optional<double> range,
                        std::optional<double> volume);

struct TilePosition {
  int32_t x = 0;
  int32_t y = 0;
  bool operator==(const TilePosition&) const = default;
};

struct SoundSource {
  TilePosition at;
  SoundRecord sound;
};

// What the soundscape reads of a floor.
class SoundscapeFloor {
 public:
  virtual ~SoundscapeFloor() = default;
  // Which floor this is: a new identity builds the voices afresh.
  virtual std::shared_ptr<const void> identity() const = 0;
  virtual std::vector<SoundSource> sources() const = 0;
  // The walking steps from `from` to each of `targets` (doors passable),
  // nothing for one unreachable.
  virtual std::vector<std::optional<int32_t>> stepsTo(TilePosition from,
                                                      const std::vector<TilePosition>& targets) const = 0;
};

struct Voice {
  TilePosition at;
  std::string cue;
  std::optional<double> every;
  double range = 12;
  double volume = 1;
  double level = 0;
  double pan = 0;
  std::shared_ptr<CueInstance> loop;
  double wait = 0;
  bool failed = false;  // a continuous voice whose cue could not play
};

// The level at a distance: 10^(-30 d / max(1, range) / 20), 0 beyond the
// range or unreachable.
double voiceLevel(std::optional<int32_t> distance, double range);
// (voice x - party x) / 6, held to [-1, 1].
double voicePan(int32_t voiceX, int32_t partyX);

class Soundscape {
 public:
  // random: the sound engine's own uniform source in [0, 1) for the
  // jitter and first waits, never the game's seeded one.
  Soundscape(SoundEngine& engine, std::function<double()> random);
  Soundscape(const Soundscape&) = delete;
  Soundscape& operator=(const Soundscape&) = delete;

  void update(const SoundscapeFloor& floor, TilePosition party, double seconds);
  void enter(const SoundscapeFloor& floor);
  void measure(const SoundscapeFloor& floor, TilePosition party);
  void pause();
  void stop();

  const void* floor() const { return floor_.lock().get(); }
  const std::optional<TilePosition>& at() const { return at_; }
  const std::vector<Voice>& voices() const { return voices_; }

 private:
  void updateContinuous(Voice& v);
  void updateRepeating(Voice& v, double seconds);

  SoundEngine& engine_;
  std::function<double()> random_;
  std::weak_ptr<const void> floor_;
  std::optional<TilePosition> at_;  // where the levels were last measured
  std::vector<Voice> voices_;
};

}  // namespace audio
