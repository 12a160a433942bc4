#pragma once
// What the place the dialogs run in offers them, set by the game: one
// record that the questions and the modal stack both read.
#include "menus/dialog_types.h"

namespace menus {

void setDialogEnvironment(DialogEnvironment environment);
const DialogEnvironment& dialogEnvironment();

}  // namespace menus
