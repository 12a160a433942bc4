#pragma once
// Control of the simulated page's calendar time, for native tests.

namespace page::sim {

// The wall clock reads ms now and moves on with the virtual clock. A fresh
// page reads 2024-01-01T00:00:00Z at virtual time 0.
void setWallClock(double ms);

}  // namespace page::sim
