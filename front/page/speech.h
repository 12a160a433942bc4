#pragma once
// The page's speech synthesis: utterances with their start, end and error
// events, cancelling, the page's voices and the notice that they changed.
// Events always arrive later from the page's event loop, never inline.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace page {

struct SpeechVoice {
  std::string name;
  std::string lang;          // a language tag, possibly empty
  bool localService = true;  // false marks a voice the page reaches over the network
};

struct UtteranceRequest {
  std::string text;
  double rate = 1;    // 0.1..10, 1 is normal
  double pitch = 1;   // 0..2, 1 is normal
  double volume = 1;  // 0..1
  // The page's voice of exactly this name is used when there is one;
  // otherwise the page's default voice speaks.
  std::optional<std::string> voiceName;
};

struct UtteranceHandlers {
  std::function<void()> onStart;
  std::function<void()> onEnd;
  std::function<void(const std::string& error)> onError;  // the event's error code
};

// Whether the page offers speech synthesis at all.
bool hasSpeechSynthesis();
// The page's voices as it lists them now (none when it has no synthesis).
std::vector<SpeechVoice> speechVoices();
// Queues one utterance on the page's synthesizer. Without synthesis nothing
// is spoken and no event fires.
void speakUtterance(const UtteranceRequest& request, UtteranceHandlers handlers);
// Silences the synthesizer and drops every queued utterance; their error
// events report "interrupted" or "canceled".
void cancelSpeech();

// The page's "voiceschanged" notice. Returns a token for removal; 0 when
// the page has no synthesis (nothing will ever fire).
int32_t addVoicesChangedListener(std::function<void()> fn);
void removeVoicesChangedListener(int32_t token);

}  // namespace page
