#pragma once
// The spoken number picker of touch play: a value between 1 and a
// maximum, stepped by one and by ten.
#include <functional>
#include <string>

#include "menus/dialog_types.h"
#include "menus/view_controller.h"

namespace menus {

class NumberEntryView : public ViewController, public ModalView {
 public:
  NumberEntryView(std::string prompt, CountOptions count, Say say, std::function<void(TextEntryResult)> close);

  // Says the prompt, the help and the value.
  void open();
  void onKey(ModalKeyEvent& event) override;
  // The arrows change the value rather than move between rows.
  ModalArrows arrows() override { return ModalArrows::Values; }
  ModalView* view() override { return this; }

  std::string title() override { return prompt_; }
  std::vector<ModalRow> items() override;

  double value() const { return value_; }
  // The value as it is said: the number, or "all" at the maximum.
  std::string spokenValue() const;

 private:
  void set(double value);
  void take();

  std::string prompt_;
  double max_;
  Say say_;
  std::function<void(TextEntryResult)> close_;
  double value_ = 1;
  bool closed_ = false;
};

}  // namespace menus
