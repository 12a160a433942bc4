#pragma once
// The preferences screen: music, wind, door and sound volumes; the speech
// output, wait, voice volume, rate, pitch, language and voice; the text
// language, autosave, tutorial prompts and the device's picture flags; and
// the ways to the key screens and the pad set-up and test. Every change is
// heard at once; the screen saves the record or puts back what it found.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/task.h"
#include "saves/preferences.h"

namespace audio {
class Ambience;
}

namespace game {

// What the opener gives the screen.
struct PreferencesHooks {
  std::function<core::Task<bool>()> openChangeKeys;  // true when it saved the record
  std::function<core::Task<void>()> openKeyList;
  std::function<core::Task<bool>()> setUpController;
  // The record applied to the running game (after a cancel).
  std::function<void()> applyPreferences;
  // The music's offset and mute, as the game sets them.
  std::function<void(double offset, bool muted)> setMusic;
};

class PreferencesScreen;

// True when saved. The ambience may be null (no loops to hear).
core::Task<bool> openPreferencesScreen(audio::Ambience* cues, saves::Preferences& preferences, bool loaded,
                                       PreferencesHooks hooks);

// The record's default values, with the music's offset taken back.
void setDefaultValues(saves::Preferences& preferences);

}  // namespace game
