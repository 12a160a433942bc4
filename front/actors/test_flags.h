#pragma once
// The testing console's switches: a party that takes no damage, and
// battles won as they start. Both are off at every run's start.
namespace actors {

struct TestFlags {
  bool partyInvulnerable = false;
  bool autoWin = false;
};

// The one record; switched off between tests.
TestFlags& testFlags();
void resetTestFlags();

}  // namespace actors
