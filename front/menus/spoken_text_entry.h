#pragma once
// Text typed with no page field, for direct play: the host speaks every
// character typed, the caret's moves and what is pasted.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/task.h"
#include "menus/dialog_types.h"
#include "menus/editable_text.h"
#include "menus/view_controller.h"

namespace menus {

class SpokenTextEntry : public ViewController, public std::enable_shared_from_this<SpokenTextEntry> {
 public:
  using Paste = std::function<core::Task<std::optional<std::string>>()>;

  SpokenTextEntry(std::string prompt, int32_t maxLength, bool numeric, Paste paste,
                  std::function<void(TextEntryResult)> close);

  // Speaks the prompt.
  void open();
  void onKey(ModalKeyEvent& event) override;
  void onClose() override { closed_ = true; }

  const EditableText& text() const { return text_; }

 private:
  static core::Task<void> pasteInto(std::weak_ptr<SpokenTextEntry> weak, Paste paste);
  void insert(std::string_view typed);
  void speakCaret();
  void finish(TextEntryResult result);

  std::string prompt_;
  bool numeric_;
  Paste paste_;
  std::function<void(TextEntryResult)> close_;
  EditableText text_;
  bool closed_ = false;
};

}  // namespace menus
