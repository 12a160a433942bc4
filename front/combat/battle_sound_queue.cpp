/*
 * Collects sound cues and plays them as one sequence after speech ends, through a single queue
 * that a global reset replaces.
 */
#include "combat/battle_sound_queue.h"

#include <utility>

#include "core/global_reset.h"
#include "speech/speech_manager.h"

namespace combat {

void BattleSoundQueue::enqueueSound(const std::string& cue, double delayMs, std::optional<double> sizePitch) {
  if (cue.empty()) return;
  queue_.push_back(audio::SequenceEntry{cue, delayMs, sizePitch});
}

core::Task<void> BattleSoundQueue::play() {
  if (queue_.empty()) co_return;
  // The entries are taken before the first wait, so a cue queued during the wait or playback stays
  // for the next play().
  std::vector<audio::SequenceEntry> entries = std::move(queue_);
  queue_.clear();
  playing_ = true;
  co_await speech::speechManager().idle();
  co_await audio::soundEngine().playSequence(std::move(entries));
  playing_ = false;
}

namespace {
BattleSoundQueue& slot() {
  static BattleSoundQueue q;
  return q;
}
const core::ResetHook kReset([] { slot() = BattleSoundQueue(); });
}  // namespace

BattleSoundQueue& battleSoundQueue() { return slot(); }

}  // namespace combat
