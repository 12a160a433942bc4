#pragma once
// The speech keys the page takes before the game sees them, in the
// window's capture phase: in direct play the keys the screen reader or the
// browser would act on, the skip key, and the four steps through the speech
// history; and the same for the pads' presses, before the open modal.
#include <string>

#include "speech/history.h"

namespace boot {

struct Page;

// Installs the three listeners on the window (in this order).
void installSpeechKeys(Page& p);
void removeSpeechKeys(Page& p);
// The pads' presses, before the game sees them: true when taken.
bool padSink(const std::string& token);
// One step through the speech history; "WalkWall" at either end.
void stepHistory(speech::HistoryStep step);

}  // namespace boot
