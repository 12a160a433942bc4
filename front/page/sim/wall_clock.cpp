// The simulated wall clock follows the virtual clock from a base that tests
// set; identifiers count up, so that a test can predict them.
#include "page/wall_clock.h"

#include <cstdint>
#include <cstdio>

#include "page/clock.h"
#include "page/sim/loop.h"
#include "page/sim/wall_clock.h"

namespace page {
namespace {
constexpr double kFirstOf2024 = 1704067200000.0;
struct WallClock {
  double base = kFirstOf2024;
  uint32_t uuids = 0;
};
WallClock& wall() {
  static WallClock w;
  return w;
}
}  // namespace

double wallClockMs() { return wall().base + now(); }

std::string randomUuid() {
  char buf[40];
  std::snprintf(buf, sizeof buf, "00000000-0000-4000-8000-%012u", static_cast<unsigned>(++wall().uuids));
  return buf;
}

namespace sim {
void setWallClock(double ms) { wall().base = ms - now(); }
namespace detail {
void resetWallClock() { wall() = WallClock{}; }
}  // namespace detail
}  // namespace sim

}  // namespace page
