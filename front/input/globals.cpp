/*
 * Runs the resets one after another; the raw watcher is cleared by installing nothing.
 */
#include "input/globals.h"

#include "input/controller_style.h"
#include "input/pad_profile.h"
#include "input/page_tests.h"
#include "input/raw_watcher.h"

namespace input {

void resetInputGlobals() {
  resetPageTests();
  resetControllerState();
  resetPadProfiles();
  setRawPadWatcher(std::nullopt);
}

}  // namespace input
