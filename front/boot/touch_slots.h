#pragma once
// The boot's calls into touch play: the touch controls on the document,
// switched on and off, and what a gesture means for an open modal or for
// the game.
namespace boot {

struct BootSlots;

void fillTouchSlots(BootSlots& slots);

}  // namespace boot
