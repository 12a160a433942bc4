/*
 * Holds the record in a function-local static, built on first use, and registers a reset hook that
 * puts the defaults back.
 */
#include "menus/dialog_environment.h"

#include "core/global_reset.h"

namespace menus {
namespace {

DialogEnvironment& environment() {
  static DialogEnvironment env;
  return env;
}

const core::ResetHook kReset([] { environment() = DialogEnvironment{}; });

}  // namespace

void setDialogEnvironment(DialogEnvironment env) { environment() = std::move(env); }
const DialogEnvironment& dialogEnvironment() { return environment(); }

}  // namespace menus
