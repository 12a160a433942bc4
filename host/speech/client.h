#pragma once
// The command side of the speech thread: each call sends one request with
// its own reply and waits for the answer, blocking only its caller. A
// thread that has gone makes each fail with kStoppedError.
#include <chrono>
#include <stdexcept>
#include <string>
#include <vector>

#include "speech/requests.h"

namespace speech {

inline constexpr const char* kStoppedError = "the speech thread has stopped";

struct StoppedError : std::runtime_error {
  StoppedError() : std::runtime_error(kStoppedError) {}
};

SpeakOutcome speak(const Speech& speech, std::string text, SpeechMode mode, Voicing voicing);
bool isSpeaking(const Speech& speech);
void stop(const Speech& speech);
SpeechInfo info(const Speech& speech, SpeechMode mode);
std::vector<Voice> voices(const Speech& speech);
bool screenReaderRunning(const Speech& speech);

enum class ShutdownResult { Answered, Stopped, TimedOut };
// Sends Shutdown and waits at most bound for the answer.
ShutdownResult shutdown(const Speech& speech, std::chrono::milliseconds bound);

}  // namespace speech
