#pragma once
// The page's own dialogs for the questions: a text field, and a row of
// answer buttons with their letter keys.
#include <cstddef>
#include <string>
#include <vector>

#include "core/task.h"
#include "menus/dialog_types.h"

namespace menus {

core::Task<TextEntryResult> textEntryForm(std::string prompt, int32_t maxLength, bool numeric);

struct ButtonAnswer {
  std::string label;
  std::string key;  // the key name that answers with it, in either case
};
// The answer's index, or answers.size() when cancelled. With
// promptBeforeFocus a self-voiced prompt is heard out before the first
// button takes the focus.
core::Task<size_t> buttonQuestionForm(std::string title, std::string prompt, std::vector<ButtonAnswer> answers,
                                      bool promptBeforeFocus);

}  // namespace menus
