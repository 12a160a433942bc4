#pragma once
// Binds the speech manager to the page's fixed elements: the live region
// and the transcript it writes, and the status line it shows.
namespace speech {

// Attaches the manager to "live" and "transcript" (nothing when the page
// lacks either).
void attachSpeechToPage();

// Writes the manager's status into "status" and marks it as a warning.
void updateSpeechStatus();

// Lets page tests say lines: "speak", "speakInterrupt" and "cancel".
void exposeSpeechForTesting();

}  // namespace speech
