/*
 * Sums the requested pauses in one static counter, which taking or a global reset puts back to 0.
 */
#include "game/busy_delay.h"

#include "core/global_reset.h"

namespace game {
namespace {

double& pending() {
  static double ms = 0;
  return ms;
}

const core::ResetHook kReset([] { pending() = 0; });

}  // namespace

void addBusyDelay(double ms) { pending() += ms; }

double takeBusyDelay() {
  double ms = pending();
  pending() = 0;
  return ms;
}

}  // namespace game
