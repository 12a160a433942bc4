/*
 * Ties page visibility to the running game and the audio. Hiding starts the game's putAway and
 * then quiets the audio; showing tells the game first and then wakes the audio. Leaving the page
 * starts putAway only.
 */
#include "boot/background.h"

#include "boot/boot.h"
#include "boot/boot_slots.h"
#include "core/global_reset.h"
#include "page/audio.h"
#include "page/host_traits.h"
#include "page/visibility.h"

namespace boot {
namespace {

bool& musicWasPlaying() {
  static bool playing = false;
  return playing;
}

const core::ResetHook kReset([] { musicWasPlaying() = false; });

void putAway() {
  if (std::shared_ptr<game::Game> g = bootPage().currentGame) g->startFlow(g->putAway());
}

}  // namespace

void pauseAudioWhileHidden(bool hidden) {
  if (!page::hostTraits().pausesAudioWhileHidden) return;
  if (hidden) {
    // Asked before the pause, so that coming back resumes only music that was playing when the
    // page was hidden.
    musicWasPlaying() = bootSlots().musicPlaying();
    bootSlots().pauseMusic();
    page::audio::suspendContext();
  } else {
    page::audio::resumeContext();
    if (musicWasPlaying()) bootSlots().resumeMusic();
  }
}

void installBackgroundHandlers(Page&) {
  page::addVisibilityListener([](bool hidden) {
    if (std::shared_ptr<game::Game> g = bootPage().currentGame) {
      if (hidden) {
        putAway();
      } else {
        g->cameBack();
      }
    }
    pauseAudioWhileHidden(hidden);
  });
  page::addPageHideListener(putAway);
}

}  // namespace boot
