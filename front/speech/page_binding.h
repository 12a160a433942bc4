#pragma once
// Binds the speech manager to the page's fixed elements: the live region
// and the transcript it writes, and the status line it keeps current.
#include <string>

namespace speech {

// Attaches the manager to "live" and "transcript", and shows its status in
// "status" (class "warn" while it warns) now, on every status notice and
// whenever the page's voices change. Elements the page lacks are skipped.
void bindSpeechToPage();

// Binds the manager to the page and says the first line: at once in a
// plain browser; inside the native host once its speech has been started
// (or found missing), so that the hand-over to it does not cut the line.
void startPageSpeech(std::string firstLine);

// Lets page tests say lines: "speak", "speakInterrupt" and "cancel".
void exposeSpeechForTesting();

// Writes the manager's status into "status" and marks it as a warning.
void updateSpeechStatus();

}  // namespace speech
