#pragma once
// Control of the simulated page's speech synthesizer, for native tests. It
// speaks one utterance at a time, as a browser does, following a script;
// tests can also start, end or fail an utterance by hand.
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "page/speech.h"

namespace page::sim {

struct SimUtterance {
  UtteranceRequest request;
  std::optional<std::string> voice;  // the page voice that speaks it, when the name matched
  std::string state = "queued";      // "queued", "speaking", "ended" or "failed"
  std::string error;                 // the error code of a failed utterance
};

// What the synthesizer does with each utterance when its turn comes.
struct SynthScript {
  std::optional<double> startAfterMs = 0;  // nothing: it never starts
  std::optional<double> endAfterMs = 100;  // nothing: once started it never ends
  std::optional<std::string> failWith;     // fails with this error instead of starting
};

// A fresh page has synthesis, no voices and the default script.
void setSpeechSynthesis(bool available);
// Replaces the page's voices and fires "voiceschanged" (later, as an event).
void setSpeechVoices(std::vector<SpeechVoice> voices);
void setSynthScript(SynthScript script);

// Every utterance handed to the synthesizer since the reset, in order.
const std::vector<SimUtterance>& utterances();
int speechCancelCount();

// Drive one utterance by hand; its scripted timers are dropped. The
// handlers run at once.
void startUtterance(size_t index);
void endUtterance(size_t index);
void failUtterance(size_t index, const std::string& error);

}  // namespace page::sim
