#pragma once
// What the dialogs are told about the place they run in: whether touch
// drives the game, whether swipes scroll, and the clipboard to paste from.
namespace game {

// Tells the dialogs the place as it is now; the game does at its start,
// and the boot whenever touch play or the view flags change.
void publishDialogPlace();

}  // namespace game
