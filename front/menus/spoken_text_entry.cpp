/*
 * Edits a line of text by key events and speaks the result of each. Typed and pasted text both
 * pass through insert, and caret keys change text_ before speakCaret reads it. The entry ends
 * through finish, or through onClose without a result, and closed_ then stops later keys and
 * pastes.
 */
#include "menus/spoken_text_entry.h"

#include "menus/dialog_speech.h"

namespace menus {

SpokenTextEntry::SpokenTextEntry(std::string prompt, int32_t maxLength, bool numeric, Paste paste,
                                 std::function<void(TextEntryResult)> close)
    : prompt_(std::move(prompt)),
      numeric_(numeric),
      paste_(std::move(paste)),
      close_(std::move(close)),
      text_(maxLength > 0 ? static_cast<size_t>(maxLength) : 0, numeric) {}

void SpokenTextEntry::open() { sayDialogPrompt(prompt_); }

void SpokenTextEntry::finish(TextEntryResult result) {
  // Only the first ending counts, so close_ is called at most once.
  if (closed_) return;
  closed_ = true;
  close_(std::move(result));
}

core::Task<void> SpokenTextEntry::pasteInto(std::weak_ptr<SpokenTextEntry> weak, Paste paste) {
  std::optional<std::string> pasted = co_await paste();
  // The clipboard may answer after the entry is gone, so the wait holds no strong pointer and the
  // entry is looked up again afterwards.
  auto self = weak.lock();
  if (!self || self->closed_ || !pasted) co_return;
  self->insert(*pasted);
}

void SpokenTextEntry::insert(std::string_view typed) {
  std::optional<std::string> inserted = text_.insert(typed);
  if (!inserted) return;
  // A lone space is spoken by its name, as a bare blank would give nothing to hear.
  sayDialogLine(*inserted == " " ? characterName(" ") : *inserted, true);
}

void SpokenTextEntry::speakCaret() {
  if (auto c = text_.atCaret()) {
    sayDialogLine(characterName(*c), true);
  } else if (!text_.empty()) {
    // Past the last character the whole text is read back; with no text, the prompt is repeated.
    sayDialogLine(text_.text(), true);
  } else {
    sayDialogLine(prompt_, true);
  }
}

void SpokenTextEntry::onKey(ModalKeyEvent& event) {
  if (closed_) return;
  const std::string& key = event.key;
  if (event.ctrl || event.meta) {
    if (key == "V" && paste_) core::detach(pasteInto(weak_from_this(), paste_));
    // Other control combinations end here, so their letters are not typed.
    return;
  }
  if (key == "Escape" || key == "OemOpenBrackets") {
    finish({numeric_ ? std::string("0") : text_.text(), DialogResult::Cancelled});
  } else if (key == "Enter") {
    finish({text_.text(), DialogResult::None});
  } else if (key == "Back" || key == "Delete" || key == "Left" || key == "Right" || key == "Home" || key == "End" ||
             key == "Up" || key == "Down") {
    if (key == "Back") text_.deleteBefore();
    if (key == "Delete") text_.deleteAt();
    if (key == "Left") text_.left();
    if (key == "Right") text_.right();
    if (key == "Home") text_.home();
    if (key == "End") text_.end();
    speakCaret();
  } else if (!event.character.empty()) {
    insert(event.character);
  }
}

}  // namespace menus
