#include <algorithm>
#include <cmath>
#include <cstdint>
#include <deque>
#include <map>
#include <utility>

#include "page/callbacks.h"
#include "page/clock.h"
#include "page/sim/loop.h"
#include "page/sim/sim.h"

namespace page {
namespace {

struct Loop {
  double clock = 0;
  int32_t nextId = 1;
  // Timers keyed by (due time, id): equal times run in the order set.
  std::map<std::pair<double, int32_t>, std::function<void()>> timers;
  std::map<int32_t, double> dueOf;
  std::deque<std::function<void()>> microtasks;
  std::map<int32_t, std::function<void(double)>> frames;  // in request order
  double frameInterval = 1000.0 / 60.0;
  uint32_t randomState = 0x9e3779b9u;
};

Loop& loop() {
  static Loop l;
  return l;
}

void drainMicrotasks() {
  auto& l = loop();
  while (!l.microtasks.empty()) {
    auto fn = std::move(l.microtasks.front());
    l.microtasks.pop_front();
    runGuarded(fn);
  }
}

// Runs the earliest timer due at or before limit; false when there is none.
bool runOneTimer(double limit) {
  auto& l = loop();
  if (l.timers.empty() || l.timers.begin()->first.first > limit) return false;
  auto it = l.timers.begin();
  l.clock = std::max(l.clock, it->first.first);
  auto fn = std::move(it->second);
  l.dueOf.erase(it->first.second);
  l.timers.erase(it);
  runGuarded(fn);
  drainMicrotasks();
  return true;
}

void deliverFrames(double t) {
  auto& l = loop();
  auto batch = std::move(l.frames);
  l.frames.clear();
  for (auto& [id, fn] : batch) {
    runGuarded([&] { fn(t); });
  }
  drainMicrotasks();
}

}  // namespace

double now() { return loop().clock; }

TimerId setTimeout(std::function<void()> fn, double ms) {
  return sim::detail::schedule(std::move(fn), ms);
}

void clearTimeout(TimerId id) { sim::detail::cancel(id); }

void queueMicrotask(std::function<void()> fn) { sim::detail::microtask(std::move(fn)); }

FrameId requestAnimationFrame(std::function<void(double)> fn) {
  auto& l = loop();
  int32_t id = l.nextId++;
  l.frames.emplace(id, std::move(fn));
  return id;
}

void cancelAnimationFrame(FrameId id) { loop().frames.erase(id); }

double mathRandom() {
  // mulberry32 over a private state: any uniform source serves here.
  auto& l = loop();
  uint32_t t = (l.randomState += 0x6D2B79F5u);
  t = (t ^ (t >> 15)) * (t | 1u);
  t ^= t + (t ^ (t >> 7)) * (t | 61u);
  return static_cast<double>(t ^ (t >> 14)) / 4294967296.0;
}

namespace sim {
namespace detail {

int32_t schedule(std::function<void()> fn, double delayMs) {
  auto& l = loop();
  if (!(delayMs > 0)) delayMs = 0;  // NaN and negatives mean "as soon as possible"
  int32_t id = l.nextId++;
  double due = l.clock + delayMs;
  l.timers.emplace(std::make_pair(due, id), std::move(fn));
  l.dueOf.emplace(id, due);
  return id;
}

void cancel(int32_t id) {
  auto& l = loop();
  auto it = l.dueOf.find(id);
  if (it == l.dueOf.end()) return;
  l.timers.erase({it->second, id});
  l.dueOf.erase(it);
}

void microtask(std::function<void()> fn) { loop().microtasks.push_back(std::move(fn)); }

void resetLoop() {
  // The old timers are destroyed only once the fresh loop is in place: what
  // they hold may clear its own timers as it goes.
  Loop old = std::exchange(loop(), Loop{});
}

}  // namespace detail

void advance(double ms) {
  auto& l = loop();
  double target = l.clock + std::max(0.0, ms);
  drainMicrotasks();
  for (;;) {
    double nextTimer = l.timers.empty() ? target + 1 : l.timers.begin()->first.first;
    double nextFrame = target + 1;
    if (!l.frames.empty()) {
      // The next display refresh strictly after the current time.
      // The quotient may round down onto a refresh already delivered
      // (1050 / (1000 / 60) gives 62.99...), so step on until it is later.
      double k = std::floor(l.clock / l.frameInterval) + 1;
      nextFrame = k * l.frameInterval;
      while (nextFrame <= l.clock) nextFrame = ++k * l.frameInterval;
    }
    if (nextTimer > target && nextFrame > target) break;
    if (nextTimer <= nextFrame) {
      runOneTimer(target);
    } else {
      l.clock = nextFrame;
      deliverFrames(nextFrame);
    }
  }
  l.clock = target;
}

void runPending() {
  drainMicrotasks();
  while (runOneTimer(loop().clock)) {
  }
}

void fireFrames(double t) {
  auto& l = loop();
  drainMicrotasks();
  l.clock = std::max(l.clock, t);
  deliverFrames(t);
}

int pendingFrames() { return static_cast<int>(loop().frames.size()); }
int pendingTimers() { return static_cast<int>(loop().timers.size()); }
void setFrameInterval(double ms) { loop().frameInterval = ms > 0 ? ms : 1000.0 / 60.0; }
void seedMathRandom(uint32_t seed) { loop().randomState = seed; }

void reset() {
  detail::resetLoop();
  detail::resetDocument();
  detail::resetStorage();
  detail::resetConsole();
  detail::resetHost();
  detail::resetTesting();
  detail::resetSpeech();
  detail::resetLocale();
  detail::resetAudio();
  detail::resetMedia();
  setCallbackErrorHandler(nullptr);  // the page layer's one global shared by both backends
  detail::resetKeys();
  detail::resetBlur();
  detail::resetGamepads();
  detail::resetFocus();
  detail::resetElementEvents();
  detail::resetClipboard();
  detail::resetLayout();
  detail::resetVisibility();
  detail::resetShell();
  detail::resetWallClock();
  detail::resetCanvas();
  detail::resetTouch();
}

}  // namespace sim
}  // namespace page
