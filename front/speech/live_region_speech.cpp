/*
 * Shows each message in the live region and settles its signal by a timer, since nothing here
 * observes when the reading ends. Ids rise, so the first entry of waits_ is the oldest, and timer,
 * skip and cancel all end a wait through finish.
 */
#include "speech/live_region_speech.h"

namespace speech {
namespace {
// Marks every second message, so that a message equal to the one before
// still changes the region and is read again.
constexpr std::string_view kZeroWidthSpace = "\u200B";
}  // namespace

LiveRegionSpeech::~LiveRegionSpeech() {
  // The timer callbacks capture this, so none may fire after destruction.
  for (auto& [id, wait] : waits_) page::clearTimeout(wait.timer);
}

core::Signal LiveRegionSpeech::speak(const std::string& text, const SpeechSettings& settings) {
  uint64_t id = nextId_++;
  Wait& wait = waits_[id];
  core::Signal done = wait.done;
  // Without a region a message still settles, after 10 ms a word: 12 words take 120 ms.
  double ms = 10.0 * wordCount(text);
  if (live_) {
    toggle_ = !toggle_;
    std::string shown = speakableText(text);
    if (!toggle_) shown += kZeroWidthSpace;
    live_->removeChildren();
    live_->appendTextChild("span", shown);
    ms = estimateSpeechMs(text, settings);
  }
  wait.timer = page::setTimeout([this, id] { finish(id); }, ms);
  return done;
}

void LiveRegionSpeech::finish(uint64_t id) {
  auto it = waits_.find(id);
  if (it == waits_.end()) return;
  page::clearTimeout(it->second.timer);
  core::Signal done = it->second.done;
  waits_.erase(it);
  done.settle();
}

bool LiveRegionSpeech::skip() {
  if (waits_.empty()) return false;
  if (live_) live_->removeChildren();
  finish(waits_.begin()->first);
  return true;
}

void LiveRegionSpeech::cancel() {
  while (!waits_.empty()) finish(waits_.begin()->first);
  if (live_) live_->removeChildren();
}

StatusLine LiveRegionSpeech::status(const SpeechSettings&) { return {"speech.status.liveRegion"}; }

}  // namespace speech
