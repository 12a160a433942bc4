/*
 * Keeps one shared record of switches, which the reset hook and resetTestFlags both overwrite with
 * its defaults.
 */
#include "actors/test_flags.h"

#include "core/global_reset.h"

namespace actors {

namespace {
TestFlags& flags() {
  static TestFlags f;
  return f;
}
const core::ResetHook kReset([] { flags() = TestFlags(); });
}  // namespace

TestFlags& testFlags() { return flags(); }
void resetTestFlags() { flags() = TestFlags(); }

}  // namespace actors
