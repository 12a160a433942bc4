#pragma once
// The page's boot: what runs when the game module has loaded. It finds the
// page's fixed elements and starts the fixed-step loop that drives the game.
#include <memory>

#include "core/fixed_step_loop.h"

namespace boot {

struct Page {
  std::unique_ptr<core::FixedStepLoop> loop;
  double steps = 0;
  bool testing = false;
};

// Runs the module-load set-up; the returned page lives as long as the module.
Page& onModuleLoad();

}  // namespace boot
