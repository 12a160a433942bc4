#pragma once
// The page's boot: what runs when the game module has loaded. It finds the
// page's fixed elements and starts the fixed-step loop that drives the game.
#include <memory>

#include "core/fixed_step_loop.h"
#include "core/task.h"

namespace boot {

struct Page {
  std::unique_ptr<core::FixedStepLoop> loop;
  // Inside the native host: whether the save folder was read (pending while
  // it loads). In a plain browser it is never started.
  core::Task<bool> pendingStoreLoad;
  double steps = 0;
  bool testing = false;
};

// Runs the module-load set-up; the returned page lives as long as the module.
Page& onModuleLoad();

}  // namespace boot
