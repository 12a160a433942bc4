#pragma once
// Inside the native host the saves live in the host's save folder: the boot
// starts reading the whole folder as soon as the module loads, so that it is
// ready by the time the game first asks for a value.
#include "core/task.h"

namespace boot {

// Opens the save folder through the host and makes it the store; true when
// it was read. When it cannot be read the page's own storage stays the
// store, and a console error says so.
core::Task<bool> connectNativeStore();

}  // namespace boot
