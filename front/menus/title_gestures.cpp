// The list of touch gestures, worded by the view flags in force.
#include <utility>

#include "game/game.h"
#include "menus/menu_controller.h"
#include "menus/title_menus.h"
#include "saves/view_flags.h"
#include "text/text.h"

namespace menus {

// The flags change only the wording of three rows, never their number or order, so a row keeps its
// position under any flags.
std::vector<MenuItem> gestureRows(bool scrollSwipes, bool firstPersonWalk) {
  const char* keys[] = {
      "game.gestures.touch",
      scrollSwipes ? "game.gestures.itemsScrolling" : "game.gestures.items",
      firstPersonWalk ? "game.gestures.walkFirstPerson" : "game.gestures.walk",
      "game.gestures.doubleTap",
      "game.gestures.longPress",
      "game.gestures.twoFingerTap",
      "game.gestures.back",
      "game.gestures.categories",
      scrollSwipes ? "game.gestures.twoFingerCategoriesScrolling" : "game.gestures.twoFingerCategories",
      "game.gestures.history",
      "game.gestures.aim",
      "game.gestures.wear",
      "game.gestures.skills",
      "game.gestures.hardMode",
  };
  std::vector<MenuItem> rows;
  for (const char* key : keys) {
    MenuItem item;
    // Taken before the row is added, so ids run from 0 in the order of the keys.
    item.id = static_cast<int32_t>(rows.size());
    item.name = text::text(key);
    rows.push_back(std::move(item));
  }
  return rows;
}

void gesturesMenu(MenuController& c) {
  const saves::ViewFlags& flags = saves::viewFlags();
  c.game.say("game.gestures.title");
  // First-person wording needs both flags: firstPerson set while view is off still gives the
  // ordinary walking row. The flags are read at opening, so a later change shows when the menu is
  // opened again.
  openTitleMenu(c, std::make_shared<Menu>(gestureRows(flags.scrollSwipes, flags.view && flags.firstPerson),
                                          MenuType::Gestures));
}

}  // namespace menus
