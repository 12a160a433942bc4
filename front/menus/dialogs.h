#pragma once
// The questions game flows ask: a text or a number, a one-key choice and
// a yes or no. Each picks its form when asked: a page dialog (keyboard and
// screen reader), a self-voiced one without page controls in direct play,
// and on touch screens spoken pickers for names and numbers.
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "core/enums.h"
#include "core/task.h"
#include "menus/dialog_environment.h"
#include "menus/dialog_types.h"
#include "menus/spoken_choice.h"

namespace menus {

core::Task<TextEntryResult> askText(TextEntryOptions options);
// The prompt defaults to the kind's own question.
core::Task<OneCharAnswer> askOneChar(OneCharKind kind, std::optional<std::string> prompt = std::nullopt);

struct YesNoLabels {
  std::optional<std::string> yesText;  // "dialogs.yes" when absent
  std::optional<std::string> noText;   // "dialogs.no" when absent
};
// Yes, no, or nothing when cancelled.
core::Task<std::optional<bool>> askYesNo(std::string prompt, YesNoLabels labels = {});

// The self-voiced forms.
template <typename T>
struct SpokenChoiceOption {
  std::string key;  // the key name that answers with it
  std::string label;
  T value;
};
// The option's index, or options.size() when cancelled.
core::Task<size_t> askSpokenChoiceIndex(std::string prompt, std::vector<SpokenOption> options);

namespace detail {
template <typename T>
core::Task<T> chosenValue(core::Task<size_t> index, std::vector<T> values, T cancel) {
  size_t i = co_await index;
  co_return i < values.size() ? values[i] : cancel;
}
}  // namespace detail

template <typename T>
core::Task<T> askSpokenChoice(std::string prompt, std::vector<SpokenChoiceOption<T>> options, T cancel) {
  std::vector<SpokenOption> plain;
  std::vector<T> values;
  for (auto& o : options) {
    plain.push_back({o.key, o.label});
    values.push_back(o.value);
  }
  return detail::chosenValue(askSpokenChoiceIndex(std::move(prompt), std::move(plain)), std::move(values),
                             std::move(cancel));
}

core::Task<TextEntryResult> askSpokenText(std::string prompt, int32_t maxLength, bool numeric);

}  // namespace menus
