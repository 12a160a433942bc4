#pragma once
// The boot's call into the dungeon picture: built on the canvas "view".
namespace boot {

struct BootSlots;

void fillPictureSlots(BootSlots& slots);

}  // namespace boot
