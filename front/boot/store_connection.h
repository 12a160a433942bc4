#pragma once
// Inside the native host the saves live in the host's save folder: the boot
// starts reading the whole folder as soon as the module loads, so that it is
// ready by the time the game first asks for a value, and the host's
// clipboard becomes the game's.
#include "core/task.h"

namespace boot {

struct Page;

// Opens the save folder through the host and makes it the store; true when
// it was read. When it cannot be read the page's own storage stays the
// store, and a console error says so. The full edition also reads this
// edition's unlocks ahead.
core::Task<bool> connectNativeStore();
// Starts connectNativeStore: the page's storeLoaded settles when it is
// known whether the folder was read (folderRead).
void startStoreLoad(Page& p);

// The host's clipboard commands as the game's clipboard.
void installClipboardAdapter();

}  // namespace boot
