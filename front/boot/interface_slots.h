#pragma once
// The boot's three calls into the game interface: built over the game,
// drawn after every step and let go when the game exits.
namespace boot {

struct BootSlots;

void fillInterfaceSlots(BootSlots& slots);

}  // namespace boot
