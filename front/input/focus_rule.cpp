/*
 * Decides by the event's target, and on a button also by the key's name, whether the page keeps a
 * key.
 */
#include "input/focus_rule.h"

namespace input {

bool belongsToPage(const page::KeyEvent& event, std::string_view keyName) {
  switch (event.target) {
    case page::KeyTarget::None:
      return false;
    case page::KeyTarget::Button:
      // Outside the game's interface a button keeps every key.
      if (!event.inGameUi) return true;
      return keyName == "Enter" || keyName == "Space" || keyName == "Tab";
    case page::KeyTarget::TextField:
    case page::KeyTarget::ListBox:
    case page::KeyTarget::TextArea:
    case page::KeyTarget::Link:
    case page::KeyTarget::Editable:
      return true;
  }
  return false;
}

}  // namespace input
