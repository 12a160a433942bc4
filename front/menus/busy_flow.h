#pragma once
// A town screen's flow run while its busy flag holds its keys back: the
// screen is redrawn as the flag goes up and again as it comes down, and
// the flag comes down even when the flow fails. The screen is kept alive
// for the flow's whole length.
#include <functional>
#include <memory>

#include "core/task.h"

namespace menus {

inline core::Task<void> runWhileBusy(std::shared_ptr<void> keepAlive, bool& busy, std::function<void()> refresh,
                                     std::function<core::Task<void>()> flow) {
  busy = true;
  refresh();
  try {
    co_await flow();
  } catch (...) {
    busy = false;
    throw;
  }
  busy = false;
  refresh();
  (void)keepAlive;
}

}  // namespace menus
