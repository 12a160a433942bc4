#pragma once
// Binds the speech manager to the page's fixed elements: the live region
// and the transcript it writes, and the status line it keeps current.
namespace speech {

// Attaches the manager to "live" and "transcript", and shows its status in
// "status" (class "warn" while it warns) now, on every status notice and
// whenever the page's voices change. Elements the page lacks are skipped.
void bindSpeechToPage();

// Lets page tests say lines: "speak", "speakInterrupt" and "cancel".
void exposeSpeechForTesting();

// Writes the manager's status into "status" and marks it as a warning.
void updateSpeechStatus();

}  // namespace speech
