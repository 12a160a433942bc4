#pragma once
// The one way the game speaks. Every message is composed, kept in the
// review history and the on-page transcript, shown to the listeners and
// queued for the active backend, one message at a time and in the order
// said. Interrupting is by generation: whatever was queued before an
// interruption is dropped unspoken when its turn comes.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/task.h"
#include "page/document.h"
#include "speech/history.h"
#include "speech/live_region_speech.h"
#include "speech/native_speech.h"
#include "speech/voice_languages.h"
#include "speech/web_speech.h"

namespace speech {

struct SpeakOptions {
  bool interrupt = false;  // cancel everything first
  bool history = true;     // false: keep the message out of the history
  std::vector<std::optional<std::string>> vars;  // values of the slots |0|, |1|...

  // A line kept out of the history (menus, echoes), which holds game lines.
  static SpeakOptions withoutHistory() {
    SpeakOptions o;
    o.history = false;
    return o;
  }
};

enum class ReviewResult { Read, Edge, Empty };
std::string_view reviewResultName(ReviewResult result);  // "read", "edge", "empty"

class SpeechManager {
 public:
  static constexpr size_t kHistoryLimit = 100;
  static constexpr int32_t kTranscriptLimit = 200;

  SpeechManager();
  SpeechManager(const SpeechManager&) = delete;
  SpeechManager& operator=(const SpeechManager&) = delete;

  SpeechSettings settings;
  // Whether the player's screen reader reads the page; set by the boot.
  bool pageRead = true;

  void attach(page::Element live, page::Element transcript);
  // Cancels everything, then speaks through this native backend (or, with
  // nothing, through the page's own backends).
  void useBackend(std::shared_ptr<NativeSpeech> native);
  SpeechBackend& backend();
  // The backend of the page's own speech: the voice, or the live region.
  SpeechBackend& pageBackend();

  using SpeakListener = std::function<void(const std::string& message)>;
  std::function<void()> onSpeak(SpeakListener listener);
  std::function<void()> onStatus(std::function<void()> listener);
  void notifyStatus();

  std::vector<std::string> voices();
  std::vector<Voice> voiceList();
  std::vector<VoiceLanguage> voiceLanguages();
  static std::string describeLanguage(std::string_view tag) { return speech::describeLanguage(tag); }
  static std::string compose(std::string_view text, const SpeakOptions& options);

  void cancel();
  bool skipCurrent();
  void speak(std::string_view text, SpeakOptions options = {});
  core::Task<void> speakAndWait(std::string text, SpeakOptions options = {});
  void speakBlocking(std::string_view text, SpeakOptions options = {});
  core::Task<void> idle();

  // While any pause is unreleased no message enters the history. Each
  // release function acts once.
  std::function<void()> pauseHistory();
  ReviewResult reviewHistory(HistoryStep step);

  StatusLine statusLine();
  std::string status();
  bool statusWarns();

  bool directPlay() const;
  bool usingVoiceOver() const;
  bool selfVoiced() const;
  bool nativeMenuSpeech() const;
  bool synthAvailable() const { return webSynth_.available(); }
  bool synthConfirmed() const { return webSynth_.confirmed(); }
  bool synthBroken() const { return webSynth_.broken(); }
  std::optional<std::string> synthError() const { return webSynth_.error(); }
  bool synthUnresponsive() const { return webSynth_.unresponsive(); }
  bool speaking() const { return pending_ > 0; }
  bool blockingBusy() const { return blockingCount_ > 0; }

  const SpeechHistory& history() const { return history_; }
  WebSpeech& webSynth() { return webSynth_; }
  LiveRegionSpeech& liveRegion() { return liveRegion_; }
  const std::shared_ptr<NativeSpeech>& native() const { return native_; }
  uint64_t generation() const { return generation_; }

 private:
  core::Signal say(std::string_view text, const SpeakOptions& options);
  core::Task<void> job(core::Signal previous, std::string message, uint64_t generation, core::Signal done);
  core::Task<void> blocking(core::Signal done);

  WebSpeech webSynth_;
  LiveRegionSpeech liveRegion_;
  std::shared_ptr<NativeSpeech> native_;
  std::optional<page::Element> transcript_;
  bool scrollPending_ = false;
  std::map<uint64_t, SpeakListener> listeners_;
  std::map<uint64_t, std::function<void()>> statusListeners_;
  uint64_t nextListener_ = 1;
  core::Signal queue_ = core::Signal::settledNow();
  int32_t pending_ = 0;
  uint64_t generation_ = 0;
  SpeechHistory history_{kHistoryLimit};
  int32_t historyPaused_ = 0;
  int32_t blockingCount_ = 0;
  std::vector<core::Signal> idleResolvers_;
};

// The game's one speech manager, created with the page.
SpeechManager& speechManager();
// A fresh manager in its place, for tests on a freshly reset page: lines
// queued on the old page would otherwise hold the new one's queue.
void resetSpeechManager();

}  // namespace speech
