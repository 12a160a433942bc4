#pragma once
// Internal to the sim backend: its event loop, shared by its facilities.
#include <cstdint>
#include <functional>
#include <string>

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
void resetMedia();
// A decoded buffer in the simulated graph, for the music path.
int32_t addSimBuffer(const std::string& url, double duration);
void resetKeys();
void resetBlur();
void resetGamepads();
void resetFocus();
void resetElementEvents();
void resetClipboard();
void resetLayout();
void resetVisibility();
void resetShell();
void resetWallClock();
void resetCanvas();
void resetTouch();

}  // namespace page::sim::detail
