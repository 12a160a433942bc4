#pragma once
// How the page leaves. Inside the native host, when the window's close is
// asked for, the running game puts its run away and the pending saves are
// written, for at most CLOSE_FLUSH_LIMIT_MS, before the window closes; when
// the game exits, closeApp takes the same flush and then ends the app as
// the system does (or starts over where an app never closes itself).
#include "core/task.h"

namespace boot {

inline constexpr double CLOSE_FLUSH_LIMIT_MS = 5000;

// Settles when the store's pending writes are written or the limit has
// passed, whichever comes first. A failure is logged, never thrown.
core::Task<void> flushOnClose();

// Registers the close handler on the host window (nothing in a browser).
void installCloseHandler();

// After the game's exit inside the host: the flush, then the app ends; if
// it cannot, the console says so and a new game starts.
core::Task<void> closeApp();

}  // namespace boot
