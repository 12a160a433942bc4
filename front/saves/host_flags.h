#pragma once
// Where the page runs, as the game's settings ask it: the host's traits
// (answered by the page layer), whether the native host's bridge is there,
// and the few facts the boot and the touch controls learn while running.
#include <functional>

namespace saves {

// A phone or tablet.
bool isMobile();
// A desktop system.
bool isDesktop();
// The page runs inside the native host: its bridge is present.
bool isNativeShell();
// The app may close itself (an Exit entry is offered).
bool canExitApp();

// Whether a screen reader ran when the game started; false until the boot
// has asked, which it does once.
bool screenReaderAtStart();
void setScreenReaderAtStart(bool running);

// Touch play is on (set by the touch controls).
bool isTouchPlay();
void setTouchPlay(bool on);

// The hand-back of touch to the phone's screen reader, when the boot has
// installed one; installing an empty one clears it.
bool canHandTouchBack();
void setTouchHandBack(std::function<void()> handBack);
// Calls the installed hand-back; nothing without one.
void handTouchBack();

}  // namespace saves
