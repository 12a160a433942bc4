#pragma once
// "eSpeak NG" as a system voice, directly through libespeak-ng. The library
// has one global state, so at most one of these backends may be open.
#include <functional>
#include <memory>

#include "speech/library.h"

namespace speech::linuxos {

struct EspeakOptions {
  // Plays through the sound output when empty; else hands every block of
  // 16-bit samples to this function instead (tests, measuring).
  std::function<void(const short* samples, int count)> samples;
};

std::unique_ptr<Backend> makeEspeakBackend(EspeakOptions options = {});

}  // namespace speech::linuxos
