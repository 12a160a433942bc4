#include "page/sim/keys.h"

#include <map>

#include "page/callbacks.h"
#include "page/keys.h"
#include "page/sim/document.h"
#include "page/sim/loop.h"

namespace page {
namespace {

struct Registration {
  bool down;
  KeyPhase phase;
  KeyListener listener;
};

struct Keys {
  KeyListenerId nextId = 1;
  std::map<KeyListenerId, Registration> listeners;  // in the order added
};

Keys& keys() {
  static Keys k;
  return k;
}

KeyListenerId add(bool down, KeyPhase phase, KeyListener listener) {
  KeyListenerId id = keys().nextId++;
  keys().listeners.emplace(id, Registration{down, phase, std::move(listener)});
  return id;
}

// The kind of the nearest element that decides where a key belongs.
KeyTarget kindOf(Element e) {
  auto editable = e.attribute("contenteditable");
  return keyTargetOf(sim::tagOf(e), e.attribute("type").value_or("text"), editable && *editable != "false");
}

KeyEvent eventOf(const sim::SimKey& k, bool repeat) {
  KeyEvent e;
  e.code = k.code;
  e.key = k.key;
  e.repeat = repeat;
  e.ctrl = k.ctrl;
  e.alt = k.alt;
  e.shift = k.shift;
  e.meta = k.meta;
  for (std::optional<Element> at = k.at; at; at = sim::parentOf(*at)) {
    if (e.target == KeyTarget::None) e.target = kindOf(*at);
    if (at->attribute("data-game-ui")) e.inGameUi = true;
  }
  return e;
}

sim::KeyOutcome dispatch(bool down, const KeyEvent& e) {
  sim::KeyOutcome out;
  // A copy: listeners may add or remove listeners while they run.
  std::vector<std::pair<KeyListenerId, Registration>> all(keys().listeners.begin(), keys().listeners.end());
  for (KeyPhase phase : {KeyPhase::Capture, KeyPhase::Bubble}) {
    if (phase == KeyPhase::Bubble) out.reachedBubble = true;
    bool stopped = false;
    for (auto& [id, r] : all) {
      if (r.down != down || r.phase != phase || !keys().listeners.count(id)) continue;
      KeyDecision d;
      runGuarded([&] { r.listener(e, d); });
      out.defaultPrevented = out.defaultPrevented || d.preventDefault;
      if (d.stopPropagation || d.stopImmediatePropagation) stopped = true;
      if (d.stopImmediatePropagation) break;
    }
    if (stopped) break;
  }
  return out;
}

}  // namespace

KeyListenerId addKeyDownListener(KeyPhase phase, KeyListener listener) { return add(true, phase, std::move(listener)); }
KeyListenerId addKeyUpListener(KeyPhase phase, KeyListener listener) { return add(false, phase, std::move(listener)); }
void removeKeyListener(KeyListenerId id) { keys().listeners.erase(id); }

namespace sim {

KeyOutcome keyDown(const SimKey& key, bool repeat) { return dispatch(true, eventOf(key, repeat)); }
KeyOutcome keyUp(const SimKey& key) { return dispatch(false, eventOf(key, false)); }

std::vector<KeyOutcome> typeKey(const SimKey& key, int repeats) {
  std::vector<KeyOutcome> out;
  out.push_back(keyDown(key));
  for (int i = 0; i < repeats; ++i) out.push_back(keyDown(key, true));
  out.push_back(keyUp(key));
  return out;
}

int keyListenerCount() { return static_cast<int>(keys().listeners.size()); }

namespace detail {
void resetKeys() { keys() = Keys{}; }
}  // namespace detail

}  // namespace sim
}  // namespace page
