/*
 * Answers whether an action is active in the current step, from three sets of ids and the key
 * state. An input update runs turnOver, which starts the step: queued ids become injected and the
 * consumed ones are forgotten.
 */
#include "input/actions.h"

#include "input/key_names.h"

namespace input {

Actions::Actions(InputState& input, const Keymap& keymap) : input_(input), keymap_(keymap) {
  stopListening_ = input_.onUpdate([this] { turnOver(); });
}

Actions::~Actions() { stopListening_(); }

void Actions::turnOver() {
  // The swap comes before the clear, or the ids queued by pushKey would be lost.
  injected_.swap(pending_);
  pending_.clear();
  consumed_.clear();
}

Modifiers Actions::modifiers() const {
  return {input_.isKeyDown(kLeftControl) || input_.isKeyDown(kRightControl),
          input_.isKeyDown(kLeftAlt) || input_.isKeyDown(kRightAlt),
          input_.isKeyDown(kLeftShift) || input_.isKeyDown(kRightShift)};
}

// Consumption beats injection, and injection beats the keys, even for an action without chords.
bool Actions::active(std::string_view id, ActionKind kind) const {
  if (consumed_.count(id)) return false;
  if (injected_.count(id)) return true;
  const std::vector<Chord>& chords = keymap_.chords(id);
  if (chords.empty()) return false;
  Modifiers held = modifiers();
  for (const Chord& chord : chords) {
    for (std::string_view key : physicalKeysOf(chord.key)) {
      bool inState = kind == ActionKind::Press    ? input_.keyPress(key)
                     : kind == ActionKind::Repeat ? input_.keyDownEvent(key)
                                                  : input_.isKeyDown(key);
      // An active key is not enough: the keymap must also let this chord win under the held
      // modifiers.
      if (inState && keymap_.wins(key, held, id, chord)) return true;
    }
  }
  return false;
}

void Actions::consume(std::string_view id) {
  consumed_.emplace(id);
  auto it = injected_.find(id);
  if (it != injected_.end()) injected_.erase(it);
}

void Actions::pushCurrent(std::string_view id) {
  injected_.emplace(id);
  auto it = consumed_.find(id);
  if (it != consumed_.end()) consumed_.erase(it);
}

void Actions::pushKey(std::string_view id) { pending_.emplace(id); }

}  // namespace input
