#pragma once
// The page's clock, timers, animation frames and its own random source.
// Callbacks always run later from the page's event loop, never inline.
#include <cstdint>
#include <functional>

namespace page {

using TimerId = int32_t;
using FrameId = int32_t;

// performance.now(): milliseconds since the page started, high resolution.
double now();

// setTimeout / clearTimeout. Clearing an id that already ran does nothing.
TimerId setTimeout(std::function<void()> fn, double ms);
void clearTimeout(TimerId id);

// Runs fn after the current callback, before any timer (a microtask).
void queueMicrotask(std::function<void()> fn);

// requestAnimationFrame / cancelAnimationFrame; the callback receives the
// frame's timestamp on the same clock as now().
FrameId requestAnimationFrame(std::function<void(double)> fn);
void cancelAnimationFrame(FrameId id);

// Math.random(): the page's uniform generator in [0, 1), never seeded.
double mathRandom();

}  // namespace page
