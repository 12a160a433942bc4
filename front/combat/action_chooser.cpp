/*
 * Keeps the one chooser in a function-local static and swaps in an unfilled one on a global reset.
 */
#include "combat/action_chooser.h"

#include "core/global_reset.h"

namespace combat {
namespace {

ActionChooser& slot() {
  static ActionChooser c;
  return c;
}
const core::ResetHook kReset([] { slot() = ActionChooser{}; });

}  // namespace

ActionChooser& actionChooser() { return slot(); }

}  // namespace combat
