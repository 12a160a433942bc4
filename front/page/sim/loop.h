#pragma once
// Internal to the sim backend: its event loop, shared by its facilities.
#include <cstdint>
#include <functional>

namespace page::sim::detail {

int32_t schedule(std::function<void()> fn, double delayMs);  // a macrotask
void cancel(int32_t id);
void microtask(std::function<void()> fn);
void resetLoop();
void resetDocument();
void resetStorage();
void resetConsole();
void resetHost();
void resetTesting();
void resetSpeech();
void resetLocale();
void resetAudio();
void resetKeys();
void resetBlur();
void resetGamepads();
void resetFocus();
void resetElementEvents();
void resetClipboard();
void resetLayout();
void resetVisibility();
void resetShell();

}  // namespace page::sim::detail
