/*
 * Hands each simulated touch to the listeners in order of their ids and reports whether one of
 * them was taking touches. The element passed when listening is not used here, so a listener hears
 * every touch.
 */
#include "page/sim/touch.h"

#include <map>

#include "page/sim/loop.h"

namespace page {
namespace {

struct Listener {
  std::function<void(const TouchEvent&)> fn;
  bool taking = false;
};

struct State {
  std::map<TouchListenerId, Listener> listeners;
  TouchListenerId next = 1;
};

State& st() {
  static State s;
  return s;
}

}  // namespace

TouchListenerId listenToTouches(std::optional<Element>, std::function<void(const TouchEvent&)> listener) {
  TouchListenerId id = st().next++;
  st().listeners[id] = {std::move(listener), false};
  return id;
}

void setTouchesTaken(TouchListenerId id, bool taking) {
  if (auto it = st().listeners.find(id); it != st().listeners.end()) it->second.taking = taking;
}

void stopListeningToTouches(TouchListenerId id) { st().listeners.erase(id); }

namespace sim {

bool touch(const TouchEvent& event) {
  bool prevented = false;
  // The copy lets a listener add or remove listeners while the event is delivered. It also fixes
  // the taking flags: a change made during one touch counts from the next.
  auto copy = st().listeners;
  for (auto& [id, l] : copy) {
    l.fn(event);
    prevented = prevented || l.taking;
  }
  return prevented;
}

int touchListeners() { return static_cast<int>(st().listeners.size()); }

namespace detail {
void resetTouch() { st() = State{}; }
}  // namespace detail

}  // namespace sim
}  // namespace page
