/*
 * Builds a text entry as a page form inside a modal and returns what was typed once it closes.
 * Submitting gives the text with a result of None, while the cancel keys and button give
 * Cancelled. Key presses are filtered and echoed before they reach the field, and the input
 * listener then cleans whatever arrived by another way. The field's own value is the only copy of
 * the text, read at the moment of closing.
 */
#include <memory>

#include "input/key_names.h"
#include "menus/dialog_speech.h"
#include "menus/modal_stack.h"
#include "menus/page_forms.h"
#include "page/element_events.h"
#include "page/fields.h"
#include "page/focus.h"
#include "page/keys.h"
#include "speech/speech_manager.h"
#include "text/text.h"

namespace menus {
namespace {

bool cancelKey(const page::KeyEvent& e) {
  auto name = input::keyNameOf(e);
  // The character is tested as well as the key name, so a layout that types the bracket from
  // another key cancels too.
  return name == "Escape" || name == "OemOpenBrackets" || e.key == "[";
}

bool oneCharacter(const std::string& key) {
  size_t chars = 0;
  // Counts the bytes that start a UTF-8 character, so a two-byte "é" counts as one while "Enter"
  // counts as five. An empty key counts zero and stops before key[0] is read.
  for (char c : key) chars += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  return chars == 1 && static_cast<unsigned char>(key[0]) >= 0x20;
}

// Player text as the field may hold it: no control characters, digits
// only for a number, no more characters than the maximum.
std::string cleaned(const std::string& value, int32_t maxLength, bool numeric) {
  std::string out;
  int32_t chars = 0;
  for (size_t i = 0; i < value.size();) {
    auto b = static_cast<unsigned char>(value[i]);
    size_t end = i + 1;
    while (end < value.size() && (static_cast<unsigned char>(value[end]) & 0xC0) == 0x80) ++end;
    // Judged by the first byte alone: the lead byte of a multi-byte character is above 0x7f, so it
    // passes as text but fails the digit test.
    bool keep = b >= 0x20 && b != 0x7f && (!numeric || (b >= '0' && b <= '9'));
    if (keep) {
      // The limit counts kept characters, not bytes or dropped ones: with a maximum of 3, "año1"
      // becomes "año", which is four bytes.
      if (chars == maxLength) break;
      out.append(value, i, end - i);
      ++chars;
    }
    i = end;
  }
  return out;
}

}  // namespace

core::Task<TextEntryResult> textEntryForm(std::string prompt, int32_t maxLength, bool numeric) {
  TextEntryResult whenBroken{numeric ? "0" : "", DialogResult::Cancelled};
  return openFormModal<TextEntryResult>(
      text::text("dialogs.textEntry.title"),
      [prompt, maxLength, numeric](FormParts<TextEntryResult> parts) {
        // The modal's number makes the id its own, so the label points at this form's field.
        std::string id = "text-entry-" + std::to_string(parts.number);
        page::Element form = page::createElement("form");
        form.addClass("text-entry-form");
        page::Element label = page::createElement("label");
        label.setAttribute("for", id);
        label.setText(prompt);
        page::Element field = page::createElement("input");
        field.setAttribute("type", "text");
        field.setAttribute("id", id);
        field.setAttribute("name", "text-entry");
        field.setAttribute("maxlength", std::to_string(maxLength));
        field.setAttribute("autocomplete", "off");
        if (numeric) {
          field.setAttribute("inputmode", "numeric");
          field.setAttribute("pattern", "[0-9]*");
        }
        form.append(label);
        form.append(field);
        parts.panel.append(form);

        auto close = parts.close;
        auto cancel = [close, field, numeric] {
          // A cancelled number reads "0", whereas cancelled text is handed back as it stood.
          close({numeric ? std::string("0") : page::fieldValue(field), DialogResult::Cancelled});
        };
        page::addSubmitListener(form, [close, field] { close({page::fieldValue(field), DialogResult::None}); });
        page::addElementKeyDownListener(field, [cancel, numeric](const page::KeyEvent& e, page::KeyDecision& d) {
          auto& speech = speech::speechManager();
          if (cancelKey(e)) {
            // Stopping the event here keeps the panel's listener, which also watches for cancel
            // keys, from cancelling a second time.
            d.preventDefault = d.stopPropagation = true;
            cancel();
            return;
          }
          auto name = input::keyNameOf(e);
          if (name == "LeftControl" || name == "RightControl") {
            speech.skipCurrent();
            return;
          }
          // Shortcuts and named keys such as Tab are left to the page, neither blocked nor echoed.
          if (e.ctrl || e.meta || e.alt || !oneCharacter(e.key)) return;
          if (numeric && !(e.key.size() == 1 && e.key[0] >= '0' && e.key[0] <= '9')) {
            d.preventDefault = true;  // a number takes digits only
            return;
          }
          if (speech.selfVoiced()) sayDialogLine(characterName(e.key), true);
        });
        // Whatever reached the field (a paste, a drop), it holds player text.
        page::addInputListener(field, [field, maxLength, numeric] {
          std::string value = page::fieldValue(field);
          std::string clean = cleaned(value, maxLength, numeric);
          // Written back only when cleaning changed something, so ordinary typing leaves the field
          // untouched.
          if (clean != value) page::setFieldValue(field, clean);
        });
        // Catches the cancel keys when the focus is in the panel but not in the field.
        page::addElementKeyDownListener(parts.panel, [cancel](const page::KeyEvent& e, page::KeyDecision& d) {
          if (!cancelKey(e)) return;
          d.preventDefault = d.stopPropagation = true;
          cancel();
        });

        page::Element accept = page::createElement("button");
        accept.setAttribute("type", "button");
        accept.setText(text::text("dialogs.continue"));
        // Goes through the form's submit, so the button and Enter in the field end in the same
        // listener.
        page::addClickListener(accept, [form](page::Element) { page::submitForm(form); });
        page::Element dismiss = page::createElement("button");
        dismiss.setAttribute("type", "button");
        dismiss.setText(text::text("dialogs.cancel"));
        page::addClickListener(dismiss, [cancel](page::Element) { cancel(); });
        parts.actions.append(accept);
        parts.actions.append(dismiss);

        auto& speech = speech::speechManager();
        // Earlier speech is cut first, so the prompt is not queued behind it.
        speech.cancel();
        if (speech.selfVoiced()) sayDialogPrompt(prompt);
        page::focusElement(field);
      },
      whenBroken);
}

}  // namespace menus
