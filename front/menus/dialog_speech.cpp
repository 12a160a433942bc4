/*
 * Passes the dialogs' lines to the speech manager, setting for each whether it interrupts and
 * whether the history keeps it.
 */
#include "menus/dialog_speech.h"

#include "speech/speech_manager.h"
#include "text/text.h"

namespace menus {

void sayDialogLine(const std::string& line, bool interrupt) {
  speech::SpeakOptions options;
  options.interrupt = interrupt;
  options.history = false;
  speech::speechManager().speak(line, options);
}

void sayDialogPrompt(const std::string& prompt) {
  speech::SpeakOptions options;
  options.interrupt = true;
  speech::speechManager().speak(prompt, options);
}

std::string characterName(std::string_view character) {
  // Only a single space is given a word; anything else comes back unchanged.
  if (character == " ") return text::text("dialogs.textEntry.space");
  return std::string(character);
}

}  // namespace menus
