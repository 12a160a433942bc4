#include "support/sim_page.h"

#include "audio/sound_engine.h"
#include "content/calendar.h"
#include "input/globals.h"
#include "saves/key_value_store.h"
#include "speech/speech_manager.h"
#include "text/languages.h"

void resetGlobalState() {
  page::sim::reset();
  speech::resetSpeechManager();  // its queue lived on the old page
  audio::resetSoundEngine();
  saves::resetStore();
  text::resetLanguages();
  core::Calendar::reset();
  input::resetInputGlobals();
}
