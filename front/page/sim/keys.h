#pragma once
// Typing on the simulated page: key-downs (with auto-repeats) and key-ups
// aimed at an element or at the page itself, delivered to the window's
// listeners as the browser does, capture phase first.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "page/document.h"

namespace page::sim {

struct SimKey {
  SimKey() = default;
  SimKey(std::string physical, std::string value) : code(std::move(physical)), key(std::move(value)) {}

  std::string code;  // physical key; empty for an event without one
  std::string key;   // key value
  bool ctrl = false, alt = false, shift = false, meta = false;
  // The element the key is aimed at; nothing for the page's body.
  std::optional<Element> at;
};

// What became of one event.
struct KeyOutcome {
  bool defaultPrevented = false;
  bool reachedBubble = false;  // a capture listener did not stop it
};

KeyOutcome keyDown(const SimKey& key, bool repeat = false);
KeyOutcome keyUp(const SimKey& key);
// A whole press: the key-down, repeats auto-repeated key-downs, the key-up.
// The outcomes in that order.
std::vector<KeyOutcome> typeKey(const SimKey& key, int repeats = 0);

// Listeners of both kinds on the window now.
int keyListenerCount();

}  // namespace page::sim
