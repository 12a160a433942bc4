#pragma once
// Control of the simulated page that native tests run the game on: a virtual
// clock that only moves when told, an element tree, a storage map, a console
// log and a scripted host. Nothing here exists in the web build.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "page/document.h"
#include "page/host.h"
#include "page/host_traits.h"

namespace page::sim {

// A fresh page: clock at 0, no timers, frames, elements, storage or host.
void reset();

// Moves the clock forward by ms, running microtasks, due timers and animation
// frames (one per display refresh while any is requested) in time order.
void advance(double ms);
// Runs microtasks and the timers already due, without moving the clock.
void runPending();
// Delivers every requested animation frame at timestamp t, whatever the
// clock says (t may lie in the past), then runs the microtasks. The clock
// moves to t when t is later.
void fireFrames(double t);
// Number of animation-frame callbacks currently requested.
int pendingFrames();
// Number of timers currently scheduled.
int pendingTimers();
// Display refresh period used by advance (default 1000/60 ms).
void setFrameInterval(double ms);

// Seeds the page's own Math.random replacement (tests that need a repeatable
// unseeded source).
void seedMathRandom(uint32_t seed);

void setQueryParameter(const std::string& name, const std::string& value);

// Adds an element with the given id to the document.
Element addElement(const std::string& id, const std::string& tag = "div");

struct ConsoleLine {
  std::string level;  // "log", "warn" or "error"
  std::string text;
};
const std::vector<ConsoleLine>& consoleLines();

// The scripted host: invoked commands go to the handler, whose reply arrives
// after latencyMs of page time. Without a handler the page has no host.
using HostHandler = std::function<HostReply(const std::string& command, const std::string& argsJson)>;
void setHost(HostHandler handler, double latencyMs = 0);
// The traits of the host the page runs in (a plain browser's by default).
void setHostTraits(const HostTraits& traits);

}  // namespace page::sim
