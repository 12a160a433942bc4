/*
 * Keeps a number between 1 and a maximum, speaks it after each arrow press and hands it back as
 * text when it is taken. Later changes go through set, like the start value, so the clamping sits
 * in one place. The closed_ flag lets the close callback run at most once, with either the number
 * or the cancellation.
 */
#include "menus/number_entry_view.h"

#include <algorithm>
#include <cmath>

#include "core/numbers.h"
#include "text/text.h"

namespace menus {
namespace {

// Math.round: halves go up, towards positive infinity.
double roundHalfUp(double v) { return std::floor(v + 0.5); }

}  // namespace

NumberEntryView::NumberEntryView(std::string prompt, CountOptions count, Say say,
                                 std::function<void(TextEntryResult)> close)
    : prompt_(std::move(prompt)),
      // A maximum below 1 (or not a number) counts as 1.
      max_(std::isnan(count.max) || count.max < 1 ? 1 : count.max),
      say_(std::move(say)),
      close_(std::move(close)) {
  set(count.start.value_or(1));
}

void NumberEntryView::set(double value) {
  if (std::isnan(value)) value = 1;
  // With a maximum of 7, Right from 1 asks for 11 and gets 7; Left then asks for -3 and gets 1.
  value_ = roundHalfUp(std::min(std::max(value, 1.0), max_));
}

std::string NumberEntryView::spokenValue() const {
  if (value_ == max_) return text::text("dialogs.numberEntry.all", {{"number", value_}});
  return core::formatNumber(value_);
}

void NumberEntryView::open() {
  say_(prompt_, true);
  say_(text::text("dialogs.numberEntry.help"), false);
  say_(spokenValue(), false);
}

void NumberEntryView::take() {
  if (closed_) return;
  // Set before the callback runs, so a second press or a row chosen meanwhile does nothing.
  closed_ = true;
  close_({core::formatNumber(value_), DialogResult::None});
}

void NumberEntryView::onKey(ModalKeyEvent& event) {
  event.preventDefault();
  if (closed_) return;
  const std::string& key = event.key;
  double by = key == "Up" ? 1 : key == "Down" ? -1 : key == "Right" ? 10 : key == "Left" ? -10 : 0;
  if (by != 0) {
    set(value_ + by);
    say_(spokenValue(), true);
  } else if (key == "Enter" || key == "Space") {
    take();
  } else if (key == "E") {
    open();
  } else if (key == "Escape") {
    closed_ = true;
    close_({"0", DialogResult::Cancelled});
  }
}

std::vector<ModalRow> NumberEntryView::items() {
  return {ModalRow{spokenValue(), false, [this] { take(); }}};
}

}  // namespace menus
