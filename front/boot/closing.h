#pragma once
// How the page leaves inside the native host: when the window's close is
// asked for, pending saves are written first, for at most
// CLOSE_FLUSH_LIMIT_MS, and only then does the window close.
#include "core/task.h"

namespace boot {

inline constexpr double CLOSE_FLUSH_LIMIT_MS = 5000;

// Settles when the store's pending writes are written or the limit has
// passed, whichever comes first. A failure is logged, never thrown.
core::Task<void> flushOnClose();

// Registers the close handler on the host window (nothing in a browser).
void installCloseHandler();

}  // namespace boot
