/*
 * Turns changes of the active menu into speech and preview cues. A new selection only marks the
 * menu changed; speakIfChanged later clears the mark and detaches speakSelection, which runs on as
 * a coroutine. Each run that finds a row takes a new previewGeneration, so an older run still
 * waiting ends at its next check.
 */
#include "menus/menu_driver.h"

#include <optional>
#include <string>

#include "audio/sound_engine.h"
#include "core/flow.h"
#include "menus/menu_cues.h"
#include "speech/settings.h"
#include "speech/speech_manager.h"

namespace menus {

MenuDriver::MenuDriver() : active(std::make_shared<Menu>()) {}

void MenuDriver::select(int32_t index) {
  Menu& menu = *active;
  if (!menu.active || index < 0 || index >= static_cast<int32_t>(menu.items.size()) || index == menu.selection())
    return;
  speech::speechManager().cancel();
  playMenuCue(kCueMenuChange);
  menu.setSelection(index);
  menu.changed = true;
}

core::Task<void> MenuDriver::speakSelection(std::shared_ptr<Menu> menu) {
  if (!menu) co_return;
  const MenuItem* item = menu->current();
  if (!item) co_return;
  uint64_t generation = ++previewGeneration;
  // item is a bare pointer and the menu may change while the coroutine waits, so what the preview
  // needs is copied before the first co_await.
  std::optional<std::string> cue;
  if (item->previewCount > 0) cue = item->previewCue;
  const int32_t plays = item->previewCount;
  const std::optional<double> sizePitch = item->previewSizePitch;
  const uint64_t serial = item->serial;
  const std::string name = item->name;

  speech::SpeechManager& speech = speech::speechManager();
  if (usesDomFocus && !speech.selfVoiced() && !speech.nativeMenuSpeech()) {
    // The screen reader reads the focused button; a preview waits for it.
    if (!cue) co_return;
    co_await core::sleep(speech::estimateSpeechMs(name, speech.settings));
  } else if (cue) {
    co_await speech.speakAndWait(name, speech::SpeakOptions::withoutHistory());
  } else {
    speech.speak(name, speech::SpeakOptions::withoutHistory());
    co_return;
  }

  // The serial tells a replaced row from the old one even when it stands at the same place in the
  // same menu.
  auto stale = [&] {
    const MenuItem* now = menu->current();
    return previewGeneration != generation || active != menu || !now || now->serial != serial;
  };
  if (stale()) co_return;
  for (int32_t i = 0; i < plays; ++i) {
    audio::CueOptions options;
    options.sizePitch = sizePitch;
    co_await audio::soundEngine().playAndWait(*cue, options);
    // With three plays asked for and a change during the first, the other two are dropped.
    if (stale()) co_return;
  }
}

void MenuDriver::speakIfChanged() {
  Menu& menu = *active;
  if (!menu.active || !menu.changed || menu.wait) return;
  if (menu.waitOne) {
    // Still changed: the next step speaks it.
    menu.waitOne = false;
    return;
  }
  if (menu.repeatName && !menu.spoken) {
    speech::speechManager().speak(menu.name, speech::SpeakOptions::withoutHistory());
    menu.spoken = true;
  }
  // Cleared even when there are no rows, so an empty menu is not looked at again on every pass.
  menu.changed = false;
  if (!menu.items.empty()) core::detach(speakSelection(active));
}

void MenuDriver::repeatSelection() {
  speech::speechManager().cancel();
  if (active->active && !active->items.empty()) core::detach(speakSelection(active));
}

}  // namespace menus
