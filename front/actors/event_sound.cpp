/*
 * Builds event sounds and hands out their cues; nextCue changes the sound, while peekCue and
 * hasCue leave it as it was.
 */
#include "actors/event_sound.h"

#include <utility>

namespace actors {

EventSound EventSound::alternating(std::string first, std::string second) {
  EventSound s;
  s.cue_ = std::move(first);
  s.alternateCue = std::move(second);
  s.alternate = true;
  s.firstCue = true;
  s.enabled = true;
  return s;
}

EventSound EventSound::single(std::optional<std::string> cue, int32_t delayMs) {
  EventSound s;
  s.cue_ = std::move(cue);
  s.delay = delayMs;
  s.enabled = true;
  return s;
}

std::optional<std::string> EventSound::peekCue() const {
  if (!alternate) return cue_;
  return firstCue ? cue_ : alternateCue;
}

std::optional<std::string> EventSound::nextCue() {
  std::optional<std::string> cue = peekCue();
  // Flipped after the cue was read: alternating("a", "b") yields a, b, a. A single sound never
  // flips and repeats its cue.
  if (alternate) firstCue = !firstCue;
  return cue;
}

bool EventSound::hasCue() const {
  auto cue = peekCue();
  return enabled && cue && !cue->empty();
}

}  // namespace actors
