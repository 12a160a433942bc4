#pragma once
// The speech service: the thread named "speech" owns the library and every
// backend, and answers requests from its channel strictly in arrival order.
#include <chrono>
#include <memory>
#include <optional>

#include "speech/library.h"
#include "speech/requests.h"

namespace speech {

// The thread's body. Returns when Shutdown arrives or every sender is gone.
void run(Library& library, Receiver<SpeechRequest> requests);

// Creates the channel and starts the detached thread "speech" running run
// with the library. Nothing when the thread cannot be started.
std::optional<Speech> startSpeechThread(std::shared_ptr<Library> library);

// The voicing as the library takes it: rate and pitch clamped to -10..10
// then (value + 10) / 20, volume / 100, each kept within 0..1.
double libraryRate(double pageValue);
double libraryVolume(double pageValue);

// Speech text as the library takes it: NUL and other control characters
// become spaces (a stray character is no reason to drop a working voice).
std::string cleanSpeechText(const std::string& text);

}  // namespace speech
