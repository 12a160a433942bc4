/*
 * Sorts an element by its tag first, so editable counts only for tags not named here.
 */
#include "page/keys.h"

namespace page {

KeyTarget keyTargetOf(std::string_view tag, std::string_view inputType, bool editable) {
  if (tag == "input") {
    // Every other type, a check box or an empty one included, counts as a TextField.
    bool button = inputType == "button" || inputType == "submit" || inputType == "reset" || inputType == "image";
    return button ? KeyTarget::Button : KeyTarget::TextField;
  }
  if (tag == "select") return KeyTarget::ListBox;
  if (tag == "textarea") return KeyTarget::TextArea;
  if (tag == "a") return KeyTarget::Link;
  if (tag == "button") return KeyTarget::Button;
  return editable ? KeyTarget::Editable : KeyTarget::None;
}

}  // namespace page
