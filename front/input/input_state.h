#pragma once
// The keyboard and the pads as one picture per game step. Key events and
// pad presses gather between steps; update turns them over at the start of
// each step, so a step sees the keys pressed since the last one: fresh
// presses, every key-down event (auto-repeats included) and the keys held.
// A step that does not look loses its presses, since the sets still turn
// over.
#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "core/listeners.h"
#include "input/gamepad_poller.h"
#include "page/blur.h"
#include "page/keys.h"

namespace input {

using KeySet = std::set<std::string, std::less<>>;

class InputState {
 public:
  InputState();
  ~InputState();
  InputState(const InputState&) = delete;
  InputState& operator=(const InputState&) = delete;

  // Listens to the window's keys and to its losing focus. The listeners
  // hear keys in the bubble phase, after the page's own capture-phase keys
  // (speech, dialogs) have had the chance to keep a key from the game.
  void attach();
  void dispose();

  // Polls the pads, makes the keys gathered since the last step this
  // step's, and tells every update listener.
  void update();
  // Adds a listener; the returned function removes it.
  std::function<void()> onUpdate(std::function<void()> listener);

  // A fresh press in this step (not an auto-repeat).
  bool keyPress(std::string_view key) const;
  // A key-down event in this step, auto-repeats included.
  bool keyDownEvent(std::string_view key) const;
  // Held, or a modifier flag of an event in this step named it.
  bool isKeyDown(std::string_view key) const;
  // The keys pressed in this step, in the order pressed.
  const std::vector<std::string>& pressedKeys() const { return pressed_; }
  const std::vector<std::string>& down() const { return down_; }

  // The keys that carry a binding; their default handling by the page is
  // prevented. Without it, the arrows, Space, Tab, Backspace and the
  // function keys are kept from the page.
  std::function<const KeySet&()> boundKeys;
  // Cleared by the dialogs while they are open: key-downs go unheard.
  bool enabled = true;
  std::unique_ptr<GamepadPoller> gamepad;
  // May take a pad press before the game sees it (returns true when taken).
  std::function<bool(const std::string& token)> padSink;

 private:
  void keyDown(const page::KeyEvent& event, page::KeyDecision& decision);
  void keyUp(const page::KeyEvent& event);
  void lostFocus();
  void hold(const std::string& key);
  void release(std::string_view key);

  std::vector<std::string> down_;
  std::vector<std::string> pressed_, pendingPressed_;
  std::vector<std::string> events_, pendingEvents_;
  std::vector<std::string> modifiers_, pendingModifiers_;
  core::Listeners<> listeners_;
  page::KeyListenerId downListener_ = 0, upListener_ = 0;
  // Whether a step has taken the keys since attach.
  bool stepped_ = false;
  page::BlurListenerId blurListener_ = 0;
};

}  // namespace input
