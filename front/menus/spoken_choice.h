#pragma once
// A question answered by one key, for direct play, where the host speaks
// and the page shows no dialog: each option has a key and a label, and the
// arrows, Tab, Home and End move among them aloud.
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "menus/view_controller.h"

namespace menus {

struct SpokenOption {
  std::string key;  // the key name that answers with this option
  std::string label;
};

class SpokenChoice : public ViewController {
 public:
  // The cancel option ("Escape") is added after the options; close
  // receives the index of the option chosen, that one's index for a cancel.
  SpokenChoice(std::string prompt, std::vector<SpokenOption> options, std::function<void(size_t)> close);

  // Speaks the prompt and the first option.
  void open();
  void onKey(ModalKeyEvent& event) override;

  size_t cancelIndex() const { return options_.size() - 1; }
  size_t current() const { return current_; }

 private:
  void move(size_t to);

  std::string prompt_;
  std::vector<SpokenOption> options_;
  std::function<void(size_t)> close_;
  size_t current_ = 0;
};

}  // namespace menus
