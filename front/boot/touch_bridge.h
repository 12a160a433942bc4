#pragma once
// Touch on a phone or tablet, and the calls between the page and the
// phone's shell: whether its screen reader explores by touch, the shell's
// direct touch (which hands gestures to the game while that screen reader
// runs) and the back button. None of this runs on a desktop host.
#include <string>

#include "core/task.h"

namespace boot {

struct Page;
struct DirectTouchState;

// The touch controls, on a phone or tablet.
void createTouchPlay(Page& p);
// The "direct-touch" button: resumes direct touch, or opens the system's
// accessibility settings.
void wireDirectTouchButton(Page& p);
// On a phone or tablet: touch play on the document, the shell's window
// callbacks, and the shell asked how touch stands (touchBridgeReady
// settles once it has answered).
void startTouchBridge(Page& p);

// Whether gestures reach the game: not while the screen reader explores by
// touch, unless the shell passes them on or has a bridge and direct touch
// is off.
bool gesturesOn(const Page& p);
// Touch play, the app's inertness, the page hidden from the screen reader,
// the hand-back and the direct-touch controls, after any change.
void refreshTouchAccess(Page& p);
// Asks the shell to hand touch to the game or back to the screen reader.
core::Task<void> setDirectTouchWanted(bool want);
// Where the shell has direct touch: says so while the screen reader
// explores with gestures off.
void offerDirectTouch(Page& p);
// A gesture of the touch controls: to the open modal, to the history or
// to the game's actions.
void routeGesture(const std::string& gesture);

}  // namespace boot
