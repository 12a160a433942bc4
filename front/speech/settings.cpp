/*
 * Turns speech preferences and message text into what the backends need: mode names for storage, a
 * guessed speaking time and text without control characters. The functions hold no state and
 * accept empty text.
 */
#include "speech/settings.h"

#include <algorithm>

namespace speech {
namespace {
bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }
}  // namespace

std::string_view speechModeName(SpeechMode mode) {
  return mode == SpeechMode::ScreenReader ? "screenreader" : "synth";
}

SpeechMode speechModeFromName(std::string_view name) {
  return name == "screenreader" ? SpeechMode::ScreenReader : SpeechMode::Synth;
}

int wordCount(std::string_view text) {
  int words = 0;
  bool inWord = false;
  for (char c : text) {
    if (isSpace(c)) {
      inWord = false;
    } else if (!inWord) {
      inWord = true;
      ++words;
    }
  }
  return std::max(1, words);
}

double estimateSpeechMs(std::string_view text, const SpeechSettings& settings) {
  double wait = settings.screenReaderWait > 0 ? settings.screenReaderWait : 0;
  return std::max(120.0, 300.0 * wait * wordCount(text));
}

std::string speakableText(std::string_view text) {
  std::string out(text);
  for (char& c : out) {
    // Read as unsigned, so UTF-8 bytes from 0x80 up are not taken for negative values below 0x20;
    // they pass unchanged.
    auto u = static_cast<unsigned char>(c);
    if ((u < 0x20 && c != '\n' && c != '\t') || u == 0x7f) c = ' ';
  }
  return out;
}

}  // namespace speech
