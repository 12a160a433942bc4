/*
 * Takes each message through say(), which composes it, records it where wanted, tells the
 * listeners and starts a job() coroutine that waits for the job before it. The jobs form a chain
 * of signals: queue_ holds the newest one's, and a job settles its own when it is through, spoken
 * or not. cancel() raises generation_ and starts a fresh chain, so older jobs find their number
 * outdated and finish silently. A job picks its backend when its turn comes and may hand an
 * unheard line on to another. speakBlocking() adds a count on top of this, which idle() waits on.
 */
#include "speech/speech_manager.h"

#include "core/global_reset.h"
#include "page/callbacks.h"
#include "page/clock.h"
#include "page/host_traits.h"
#include "speech/compose.h"
#include "speech/texts.h"

namespace speech {

std::string_view reviewResultName(ReviewResult result) {
  switch (result) {
    case ReviewResult::Read:
      return "read";
    case ReviewResult::Edge:
      return "edge";
    case ReviewResult::Empty:
      break;
  }
  return "empty";
}

SpeechManager::SpeechManager() : webSynth_([this] { notifyStatus(); }) {}

namespace {
std::unique_ptr<SpeechManager>& managerSlot() {
  static std::unique_ptr<SpeechManager> slot = std::make_unique<SpeechManager>();
  return slot;
}
}  // namespace

SpeechManager& speechManager() { return *managerSlot(); }

void resetSpeechManager() { managerSlot() = std::make_unique<SpeechManager>(); }

namespace {
const core::ResetHook kReset(resetSpeechManager);
}  // namespace

void SpeechManager::attach(page::Element live, page::Element transcript) {
  liveRegion_.attach(live);
  transcript_ = transcript;
}

void SpeechManager::useBackend(std::shared_ptr<NativeSpeech> native) {
  // Runs while native_ is still the old backend, so that one is told to stop too.
  cancel();
  native_ = std::move(native);
  notifyStatus();  // the status line now comes from another backend
}

SpeechBackend& SpeechManager::backend() {
  if (native_) return *native_;
  return pageBackend();
}

SpeechBackend& SpeechManager::pageBackend() {
  // A voice that never answered is passed over like a broken one, so the
  // game is not silent while it stays unresponsive; it is used again once
  // an utterance has started after all.
  if (settings.mode == SpeechMode::Synth && webSynth_.usable() && !webSynth_.unresponsive()) return webSynth_;
  return liveRegion_;
}

std::function<void()> SpeechManager::onSpeak(SpeakListener listener) {
  uint64_t id = nextListener_++;
  listeners_.emplace(id, std::move(listener));
  return [this, id] { listeners_.erase(id); };
}

std::function<void()> SpeechManager::onStatus(std::function<void()> listener) {
  uint64_t id = nextListener_++;
  statusListeners_.emplace(id, std::move(listener));
  return [this, id] { statusListeners_.erase(id); };
}

void SpeechManager::notifyStatus() {
  auto listeners = statusListeners_;  // a listener may unsubscribe
  // The copy keeps the loop valid; the lookup skips a listener that an earlier one has just
  // removed, and one added during the round is first called at the next.
  for (auto& [id, fn] : listeners)
    if (statusListeners_.count(id)) page::runGuarded(fn);
}

std::vector<Voice> SpeechManager::voiceList() { return native_ ? native_->voiceList() : webSynth_.voiceList(); }

std::vector<std::string> SpeechManager::voices() {
  std::vector<std::string> names;
  for (const auto& v : voiceList()) names.push_back(v.name);
  return names;
}

std::vector<VoiceLanguage> SpeechManager::voiceLanguages() { return groupVoicesByLanguage(voiceList()); }

std::string SpeechManager::compose(std::string_view text, const SpeakOptions& options) {
  return speech::compose(text, options.vars);
}

void SpeechManager::cancel() {
  // Raised before the backends are cancelled: the voice's cancel settles the signal a job waits
  // for, and a job that wakes must already see the new number.
  ++generation_;
  queue_ = core::Signal::settledNow();
  if (native_) native_->cancel();
  webSynth_.cancel();
  liveRegion_.cancel();
}

// Ends only the line being spoken; generation_ stays, so queued messages follow. The page's
// backends are asked too, since a line the host did not take may be with them.
bool SpeechManager::skipCurrent() {
  if (native_ && native_->skip()) return true;
  return webSynth_.skip() || liveRegion_.skip();
}

core::Signal SpeechManager::say(std::string_view text, const SpeakOptions& options) {
  std::string message = compose(text, options);
  // Must come before generation_ and queue_ are read below, or the new message would be dropped
  // with the old ones.
  if (options.interrupt) cancel();
  if (options.history && historyPaused_ == 0) history_.add(message);
  auto listeners = listeners_;  // a listener may unsubscribe
  for (auto& entry : listeners) {
    auto& listener = entry.second;
    if (listeners_.count(entry.first)) page::runGuarded([&] { listener(message); });
  }
  if (transcript_) {
    transcript_->appendTextChild("p", message);
    while (transcript_->childCount() > kTranscriptLimit) transcript_->removeFirstChild();
    // Scrolling makes the page lay itself out; a burst of lines scrolls
    // once, after the last of them.
    if (!scrollPending_) {
      scrollPending_ = true;
      page::queueMicrotask([this] {
        scrollPending_ = false;
        if (transcript_) transcript_->scrollToEnd();
      });
    }
  }
  ++pending_;
  core::Signal done;
  core::Signal previous = queue_;
  queue_ = done;
  core::detach(job(previous, std::move(message), generation_, done));
  return done;
}

core::Task<void> SpeechManager::job(core::Signal previous, std::string message, uint64_t generation, core::Signal done) {
  co_await previous;
  try {
    // Chosen now, not when the message was queued; a native backend that
    // is replaced meanwhile stays alive until this job is done with it.
    std::shared_ptr<NativeSpeech> keep = native_;
    SpeechBackend& chosen = backend();
    core::Signal ready = chosen.ready();
    co_await ready;
    if (generation == generation_) {
      SpeechBackend* next = &chosen;
      // A line that the host or the voice did not take is handed on: from
      // the host to the page's own speech, from the voice to the live region.
      while (next && generation == generation_) {
        SpeechBackend& now = *next;
        next = nullptr;
        // The counts are compared before and after speaking: a rise means this line went unheard.
        // With a native backend, a line can thus pass from host to voice to live region, tried at
        // most once by each.
        uint64_t nativeUnheard = keep ? keep->unheardCount() : 0;
        uint64_t synthUnheard = webSynth_.unheardCount();
        if (&now != &chosen) {
          core::Signal nowReady = now.ready();
          co_await nowReady;
        }
        // A wait for ready() may have let an interruption in, so the number is checked again right
        // before speaking.
        if (generation != generation_) break;
        core::Signal spoken = now.speak(message, settings);
        co_await spoken;
        if (keep && &now == keep.get() && keep->unheardCount() != nativeUnheard) {
          next = &pageBackend();
        } else if (&now == &webSynth_ && webSynth_.unheardCount() != synthUnheard) {
          next = &liveRegion_;
        }
      }
    }
  } catch (...) {
    // One failed message never stops the queue.
  }
  // Reached for spoken, outdated and failed messages alike; without it the next job and
  // speakAndWait() would wait for good.
  --pending_;
  done.settle();
}

void SpeechManager::speak(std::string_view text, SpeakOptions options) { say(text, options); }

core::Task<void> SpeechManager::speakAndWait(std::string text, SpeakOptions options) {
  core::Signal done = say(text, options);
  co_await done;
}

void SpeechManager::speakBlocking(std::string_view text, SpeakOptions options) {
  ++blockingCount_;
  core::detach(blocking(say(text, options)));
}

core::Task<void> SpeechManager::blocking(core::Signal done) {
  co_await done;
  if (--blockingCount_ == 0) {
    // Moved out first, so a caller that enters idle() while these are being settled joins a new
    // list and not the one being walked.
    auto waiters = std::move(idleResolvers_);
    idleResolvers_.clear();
    for (auto& w : waiters) w.settle();
  }
}

core::Task<void> SpeechManager::idle() {
  if (blockingCount_ == 0) co_return;
  core::Signal settled;
  idleResolvers_.push_back(settled);
  co_await settled;
}

std::function<void()> SpeechManager::pauseHistory() {
  ++historyPaused_;
  // Shared by all copies of the release function, so a second call cannot lower the count again;
  // two pauses need both releases before history resumes.
  auto released = std::make_shared<bool>(false);
  return [this, released] {
    if (*released) return;
    *released = true;
    --historyPaused_;
  };
}

ReviewResult SpeechManager::reviewHistory(HistoryStep step) {
  auto result = history_.step(step);
  SpeakOptions options;
  options.interrupt = true;
  // Reading back must not itself add to the history being stepped through.
  options.history = false;
  speak(result ? result->text : speechText("speech.noMessages"), options);
  if (!result) return ReviewResult::Empty;
  return result->edge ? ReviewResult::Edge : ReviewResult::Read;
}

StatusLine SpeechManager::statusLine() {
  if (native_) return native_->status(settings);
  if (settings.mode == SpeechMode::ScreenReader) return liveRegion_.status(settings);
  // The voice's own line is shown even while pageBackend() passes it over, so the player can read
  // why.
  return webSynth_.status(settings);
}

std::string SpeechManager::status() { return renderStatus(statusLine()); }

bool SpeechManager::statusWarns() {
  if (native_) return native_->warning();
  return webSynth_.broken() || webSynth_.unresponsive() || !webSynth_.available();
}

bool SpeechManager::directPlay() const { return native_ && page::hostTraits().speaksDirectly; }

bool SpeechManager::usingVoiceOver() const { return native_ && native_->usingVoiceOver(); }

bool SpeechManager::selfVoiced() const {
  return directPlay() || settings.mode == SpeechMode::Synth || !pageRead;
}

bool SpeechManager::nativeMenuSpeech() const {
  return native_ && settings.mode == SpeechMode::ScreenReader && page::hostTraits().desktop;
}

}  // namespace speech
