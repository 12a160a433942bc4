#pragma once
// The battle's sound queue: the sounds of one attack (swing, hit, a death)
// are queued while its lines are said and played in order once speech has
// gone quiet, so that they follow what the player hears.
#include <optional>
#include <string>
#include <vector>

#include "audio/sound_engine.h"
#include "core/task.h"

namespace combat {

class BattleSoundQueue {
 public:
  // Appends a cue to play, then wait delayMs; an empty cue is ignored.
  void enqueueSound(const std::string& cue, double delayMs = 0, std::optional<double> sizePitch = std::nullopt);
  // Takes every queued entry, waits for speech to be idle and plays them
  // in order; nothing when the queue is empty.
  core::Task<void> play();
  void clear() { queue_.clear(); }

  const std::vector<audio::SequenceEntry>& queued() const { return queue_; }
  bool playing() const { return playing_; }

 private:
  std::vector<audio::SequenceEntry> queue_;
  bool playing_ = false;
};

// The one queue of the game.
BattleSoundQueue& battleSoundQueue();

}  // namespace combat
