#include "input/input_state.h"

#include <algorithm>

#include "input/focus_rule.h"
#include "input/key_names.h"

namespace input {
namespace {

bool has(const std::vector<std::string>& keys, std::string_view key) {
  return std::find(keys.begin(), keys.end(), key) != keys.end();
}

void addOnce(std::vector<std::string>& keys, std::string_view key) {
  if (!has(keys, key)) keys.emplace_back(key);
}

bool keptFromPageByDefault(std::string_view key) {
  static const KeySet keys = {"Up", "Down", "Left", "Right", "Space", "Tab", "Back",
                              "F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9", "F10", "F11", "F12"};
  return keys.count(key) != 0;
}

}  // namespace

InputState::InputState() = default;

InputState::~InputState() { dispose(); }

void InputState::attach() {
  dispose();
  stepped_ = false;
  downListener_ = page::addKeyDownListener(
      page::KeyPhase::Bubble, [this](const page::KeyEvent& e, page::KeyDecision& d) { keyDown(e, d); });
  upListener_ = page::addKeyUpListener(page::KeyPhase::Bubble,
                                       [this](const page::KeyEvent& e, page::KeyDecision&) { keyUp(e); });
  blurListener_ = page::addWindowBlurListener([this] { lostFocus(); });
}

void InputState::dispose() {
  if (downListener_) page::removeKeyListener(downListener_);
  if (upListener_) page::removeKeyListener(upListener_);
  if (blurListener_) page::removeWindowBlurListener(blurListener_);
  downListener_ = upListener_ = 0;
  blurListener_ = 0;
}

void InputState::hold(const std::string& key) { addOnce(down_, key); }

void InputState::release(std::string_view key) {
  auto it = std::find(down_.begin(), down_.end(), key);
  if (it != down_.end()) down_.erase(it);
}

void InputState::keyDown(const page::KeyEvent& e, page::KeyDecision& decision) {
  if (!enabled) return;
  if (e.ctrl) addOnce(pendingModifiers_, kLeftControl);
  if (e.alt) addOnce(pendingModifiers_, kLeftAlt);
  if (e.shift) addOnce(pendingModifiers_, kLeftShift);
  auto name = keyNameOf(e);
  if (!name || belongsToPage(e, *name)) return;
  // A key that went down before the first step started the game (the
  // Enter or Space on the page's Start button, whose key-down reaches the
  // window after the game was made): it is held, never a press, so it
  // cannot also skip the intro.
  if (stepped_ && !e.repeat && !has(down_, *name)) addOnce(pendingPressed_, *name);
  addOnce(pendingEvents_, *name);
  hold(*name);
  bool keep = boundKeys ? boundKeys().count(*name) != 0 : keptFromPageByDefault(*name);
  if (keep) decision.preventDefault = true;
}

void InputState::keyUp(const page::KeyEvent& e) {
  // Whatever the key-up's target: a key whose press opened a dialog is
  // released inside it, and if it stayed held here its next press would
  // not count as one.
  if (auto name = keyNameOf(e)) release(*name);
}

void InputState::lostFocus() {
  down_.clear();
  if (gamepad) gamepad->reset();
}

void InputState::update() {
  stepped_ = true;
  if (gamepad) {
    PadPoll poll = gamepad->poll();
    for (const auto& token : poll.released) release(token);
    for (const auto& token : poll.pressed) {
      if (padSink && padSink(token)) continue;
      if (!enabled) continue;
      addOnce(pendingPressed_, token);
      addOnce(pendingEvents_, token);
      hold(token);
    }
  }
  pressed_.swap(pendingPressed_);
  events_.swap(pendingEvents_);
  modifiers_.swap(pendingModifiers_);
  pendingPressed_.clear();
  pendingEvents_.clear();
  pendingModifiers_.clear();
  listeners_.notify();
}

std::function<void()> InputState::onUpdate(std::function<void()> listener) { return listeners_.add(std::move(listener)); }

bool InputState::keyPress(std::string_view key) const { return has(pressed_, key); }
bool InputState::keyDownEvent(std::string_view key) const { return has(events_, key); }
bool InputState::isKeyDown(std::string_view key) const { return has(down_, key) || has(modifiers_, key); }

}  // namespace input
