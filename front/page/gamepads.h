#pragma once
// The game pads the page can see, read afresh on each call: one snapshot of
// every connected pad's buttons and axes.
#include <cstdint>
#include <string>
#include <vector>

namespace page {

struct PadButtonState {
  bool pressed = false;
  double value = 0;  // 0..1; analogue triggers report between
};

struct PadState {
  int32_t index = 0;     // the pad's slot, stable while it stays connected
  std::string id;        // the pad's own description, with vendor and product
  bool standard = false; // it reports the standard button and axis layout
  std::vector<PadButtonState> buttons;
  std::vector<double> axes;  // -1..1; may be NaN on a faulty pad
};

enum class PadSupport {
  Ok,
  Blocked,  // the page may not read pads (reading them failed)
  None,     // the page offers no pads at all
};

struct PadReading {
  PadSupport support = PadSupport::None;
  std::vector<PadState> pads;  // the connected ones, by slot; empty unless Ok
};

// Never throws: a failure to read is Blocked.
PadReading readGamepads();

}  // namespace page
