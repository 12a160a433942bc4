#pragma once
// Key-down and key-up events on the page's window. A listener sees the key's
// physical code and key value, the modifier flags and what kind of element
// the key was aimed at, and decides synchronously, before the page acts on
// the key, whether to keep the page's default handling and whether the event
// travels on to later listeners.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "page/document.h"

namespace page {

// The nearest element of these kinds at or around the event's target; None
// when there is none, or when the target is not an element at all.
enum class KeyTarget {
  None,
  TextField,  // <input> (but its button types)
  ListBox,    // <select>
  TextArea,   // <textarea>
  Link,       // <a>
  Editable,   // content-editable
  Button,     // <button> and button-type inputs
};

// The kind of an element by its tag name (lower case), the type of an
// <input>, and whether it is content-editable; both backends classify
// through it.
KeyTarget keyTargetOf(std::string_view tag, std::string_view inputType, bool editable);

struct KeyEvent {
  std::string code;  // physical key ("KeyA", "ArrowUp"), empty when absent
  std::string key;   // key value ("a", "ArrowUp", " ")
  bool repeat = false;
  bool ctrl = false, alt = false, shift = false, meta = false;
  KeyTarget target = KeyTarget::None;
  // Whether the target lies inside an element marked data-game-ui (the
  // game's own controls and dialogs).
  bool inGameUi = false;
  // The element the key is aimed at; nothing for the window or the page.
  std::optional<Element> element;
};

// What the listener asks of the event, filled in during the call.
struct KeyDecision {
  bool preventDefault = false;
  bool stopPropagation = false;           // no later phase or element sees it
  bool stopImmediatePropagation = false;  // nor later listeners of this one
};

enum class KeyPhase { Capture, Bubble };

using KeyListener = std::function<void(const KeyEvent&, KeyDecision&)>;
using KeyListenerId = int32_t;

// Listeners on the window: capture-phase listeners hear a key before the
// element it is aimed at, bubble-phase ones after it. The id removes it.
KeyListenerId addKeyDownListener(KeyPhase phase, KeyListener listener);
KeyListenerId addKeyUpListener(KeyPhase phase, KeyListener listener);
// Key-downs aimed at the element or inside it, heard after the window's
// capture-phase listeners and before its bubble-phase ones, from the
// target outwards. The element's release removes it.
KeyListenerId addElementKeyDownListener(Element element, KeyListener listener);
// Removing an id that is gone already does nothing.
void removeKeyListener(KeyListenerId id);

// A key-down the game sends to an element, as if the player pressed it
// there: every listener hears it as it hears the player's. The event's
// code, key and modifiers are sent; where it was aimed is not.
void dispatchKeyDown(Element target, const KeyEvent& event);

}  // namespace page
