#pragma once
// A key as a modal screen receives it: its key name ("Up", "Enter",
// "OemOpenBrackets", "A"; for a pad press given to a capturing screen, the
// pad token itself), the character it types, and its modifiers. A screen
// that takes the key keeps the page from acting on it with preventDefault.
#include <string>

namespace menus {

struct ModalKeyEvent {
  std::string key;
  // The typed character for a key whose value is one character, else "".
  std::string character;
  bool shift = false;
  bool ctrl = false;
  bool alt = false;
  bool meta = false;
  bool defaultPrevented = false;

  void preventDefault() { defaultPrevented = true; }
};

}  // namespace menus
