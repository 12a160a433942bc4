/*
 * Brings up the native backend in order: the screen reader query, the stored mode, then the start
 * that needs that mode. A failure in these steps becomes a console warning and a null result, so
 * the caller can fall back without catching anything.
 */
#include "speech/native_connect.h"

#include <exception>

#include "page/console.h"
#include "speech/speech_manager.h"

namespace speech {

core::Task<std::shared_ptr<NativeSpeech>> connectNativeSpeech(SpeechManager& manager, NativeConnectHooks hooks) {
  SpeechManager* m = &manager;  // the page's manager outlives every flow
  std::string failure;
  try {
    auto native = NativeSpeech::create([m] { m->notifyStatus(); });
    if (hooks.desktop) {
      bool running = false;
      try {
        running = co_await native->screenReaderRunning();
      } catch (...) {
        running = false;  // a host that cannot tell has none running
      }
      if (hooks.setScreenReaderAtStart) hooks.setScreenReaderAtStart(running);
    }
    // Stored in the manager's settings before start, so the host is asked about the same mode that
    // those settings hold.
    if (hooks.loadSpeakMode) m->settings.mode = speechModeFromName(co_await hooks.loadSpeakMode());
    bool started = co_await native->start(m->settings.mode);
    if (started) co_return native;
    page::consoleWarn("The shell found no screen reader and no system voice; speaking as the browser does.");
    co_return nullptr;
  } catch (const std::exception& e) {
    failure = e.what();
  } catch (...) {
    failure = "unknown error";
  }
  page::consoleWarn("The shell has no speech; speaking as the browser does. " + failure);
  co_return nullptr;
}

}  // namespace speech
