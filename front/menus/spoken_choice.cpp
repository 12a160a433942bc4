/*
 * Runs a spoken question whose answer is an index into the options. A key either answers at once
 * through close_ or moves current_, and each move speaks the new label.
 */
#include "menus/spoken_choice.h"

#include "menus/dialog_speech.h"
#include "text/text.h"

namespace menus {

SpokenChoice::SpokenChoice(std::string prompt, std::vector<SpokenOption> options, std::function<void(size_t)> close)
    : prompt_(std::move(prompt)), options_(std::move(options)), close_(std::move(close)) {
  // Stays last, since cancelIndex takes the last option; it also keeps the list from being empty,
  // so the modulo in onKey never divides by zero.
  options_.push_back({"Escape", text::text("dialogs.cancel")});
}

void SpokenChoice::open() {
  sayDialogPrompt(prompt_);
  sayDialogLine(options_[current_].label, false);
}

void SpokenChoice::move(size_t to) {
  current_ = to;
  sayDialogLine(options_[current_].label, true);
}

void SpokenChoice::onKey(ModalKeyEvent& event) {
  const std::string& key = event.key;
  for (size_t i = 0; i < options_.size(); ++i)
    if (options_[i].key == key) {
      close_(i);
      return;
    }
  size_t n = options_.size();
  // Adding n first keeps the unsigned value from wrapping: with 3 options, index 0 steps back to
  // 2.
  size_t back = (current_ + n - 1) % n;
  size_t on = (current_ + 1) % n;
  if (key == "OemOpenBrackets") {
    close_(cancelIndex());
  } else if (key == "Space" || key == "Enter") {
    close_(current_);
  } else if (key == "Home") {
    move(0);
  } else if (key == "End") {
    move(n - 1);
  } else if (key == "Up" || key == "Left" || (key == "Tab" && event.shift)) {
    move(back);
  } else if (key == "Down" || key == "Right" || key == "Tab") {
    move(on);
  }
}

}  // namespace menus
