#pragma once
// What the game asks each step: is this action pressed, repeating or held?
// Judged from the keys of the step through the keymap, plus the actions
// that the page's buttons, touch gestures and the game itself inject.
#include <functional>
#include <set>
#include <string>
#include <string_view>

#include "input/input_state.h"
#include "input/keymap.h"

namespace input {

class Actions {
 public:
  // Both must outlive it; it turns its injections over with every update.
  Actions(InputState& input, const Keymap& keymap);
  ~Actions();
  Actions(const Actions&) = delete;
  Actions& operator=(const Actions&) = delete;

  // Either Control, Alt or Shift key down.
  Modifiers modifiers() const;

  bool pressed(std::string_view id) const { return active(id, ActionKind::Press); }
  bool repeat(std::string_view id) const { return active(id, ActionKind::Repeat); }
  bool held(std::string_view id) const { return active(id, ActionKind::Hold); }

  // Inactive for the rest of the step, losing any injection.
  void consume(std::string_view id);
  // Active for the rest of the step, even after it was consumed.
  void pushCurrent(std::string_view id);
  // Active during the next step.
  void pushKey(std::string_view id);

 private:
  bool active(std::string_view id, ActionKind kind) const;
  void turnOver();

  InputState& input_;
  const Keymap& keymap_;
  std::set<std::string, std::less<>> injected_, pending_, consumed_;
  std::function<void()> stopListening_;
};

}  // namespace input
