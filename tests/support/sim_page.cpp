#include "support/sim_page.h"

#include "core/global_reset.h"

void resetGlobalState() {
  page::sim::reset();
  // After the page: a subsystem's fresh state belongs to the fresh page.
  core::resetGlobals();
}
