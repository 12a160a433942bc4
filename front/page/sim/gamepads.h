#pragma once
// Scripted game pads on the simulated page: what each read sees.
#include <vector>

#include "page/gamepads.h"

namespace page::sim {

// The pads every read returns from now on (support Ok). Tests change a
// pad's buttons and axes by setting the pads again.
void setGamepads(std::vector<PadState> pads);
// A page without pads (the default), or one whose reading fails.
void setGamepadSupport(PadSupport support);
// Reads since the last reset.
int gamepadReads();

// A pad of the standard layout: 17 buttons and 4 axes at rest.
PadState standardPad(int32_t index, const std::string& id);

}  // namespace page::sim
