/*
 * Takes a snapshot of touch play and swipe scrolling for the dialogs, so a later change needs
 * another call to reach them.
 */
#include "game/dialog_place.h"

#include "menus/dialog_environment.h"
#include "saves/clipboard.h"
#include "saves/host_flags.h"
#include "saves/view_flags.h"

namespace game {

void publishDialogPlace() {
  menus::DialogEnvironment place;
  place.touchPlay = saves::isTouchPlay();
  place.scrollSwipes = saves::viewFlags().scrollSwipes;
  place.pasteText = saves::pasteText;
  menus::setDialogEnvironment(std::move(place));
}

}  // namespace game
