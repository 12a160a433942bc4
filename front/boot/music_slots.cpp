/*
 * Forwards the four music slots to the audio player, which is looked up on each call and not when
 * the slots are filled.
 */
#include "boot/music_slots.h"

#include "audio/music_player.h"
#include "boot/boot_slots.h"

namespace boot {

void fillMusicSlots(BootSlots& slots) {
  slots.musicPlaying.fill([] { return audio::musicPlayer().playing(); });
  slots.pauseMusic.fill([] { audio::musicPlayer().pause(); });
  slots.resumeMusic.fill([] { audio::musicPlayer().resume(); });
  slots.stopMusic.fill([] { audio::musicPlayer().stop(); });
}

}  // namespace boot
