#pragma once
// Starting native speech inside the desktop host: the client, the screen
// reader at start, the player's mode, and the fallback to the page's own
// speech when the host has none.
#include <functional>
#include <memory>
#include <string>

#include "core/task.h"
#include "speech/native_speech.h"

namespace speech {

class SpeechManager;

struct NativeConnectHooks {
  // Whether the host runs on a desktop system (then the screen reader at
  // start is asked for and remembered).
  bool desktop = true;
  std::function<void(bool running)> setScreenReaderAtStart;
  // Waits until the preferences can be read and answers the stored
  // "speakMode"; without it the mode stays as it is.
  std::function<core::Task<std::string>()> loadSpeakMode;
};

// The started native backend, or nothing (after a console warning) when the
// host has no speech: the page then speaks with its own backends.
core::Task<std::shared_ptr<NativeSpeech>> connectNativeSpeech(SpeechManager& manager, NativeConnectHooks hooks);

}  // namespace speech
