#pragma once
// The boot's calls into the music player: whether it plays, and pausing,
// resuming and stopping it as the page is hidden, shown and left.
namespace boot {

struct BootSlots;

void fillMusicSlots(BootSlots& slots);

}  // namespace boot
