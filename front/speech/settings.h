#pragma once
// What every speech backend is told about how to speak: the player's speech
// preferences, and the voices a backend offers.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace speech {

// "synth": a voice speaks. "screenreader": the player's screen reader speaks.
enum class SpeechMode { Synth, ScreenReader };
std::string_view speechModeName(SpeechMode mode);
// The mode of a stored preference text; anything unknown is "synth".
SpeechMode speechModeFromName(std::string_view name);

struct SpeechSettings {
  SpeechMode mode = SpeechMode::Synth;
  double rate = 2;     // -10..10
  double pitch = 0;    // -10..10
  double volume = 100;  // 0..100
  std::optional<std::string> voiceName;  // nothing: the default voice
  double screenReaderWait = 1;  // multiplier of the per-word wait, 0 or more
};

struct Voice {
  std::string name;
  std::string lang;  // a language tag, possibly empty
  bool local = true;
};

// How long a message whose end cannot be observed is given:
// max(120, 300 x screenReaderWait x words) ms, counting at least one word.
double estimateSpeechMs(std::string_view text, const SpeechSettings& settings);
// The number of white-space separated words, at least 1.
int wordCount(std::string_view text);

// The text as a backend may hand it on: control characters (NUL among
// them) become spaces, so no backend ever sees one and none takes such a
// line for a failure.
std::string speakableText(std::string_view text);

}  // namespace speech
