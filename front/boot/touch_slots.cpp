/*
 * Owns the single touch-play object and fills the slots through which the boot reaches it.
 * Creation has to come first, as attaching and switching do nothing without the object. The
 * gestures it reports leave through the route callback, and the router then comes back to the two
 * translating slots, which need no object.
 */
#include "boot/touch_slots.h"

#include <memory>

#include "boot/boot_slots.h"
#include "core/global_reset.h"
#include "input/gesture_actions.h"
#include "input/touch_play.h"
#include "menus/modal_stack.h"
#include "saves/view_flags.h"

namespace boot {
namespace {

std::unique_ptr<input::TouchPlay>& touchPlay() {
  static std::unique_ptr<input::TouchPlay> t;
  return t;
}

// After a global reset the controls are gone until createTouchPlay runs again.
const core::ResetHook kReset([] { touchPlay().reset(); });

input::GestureArrows arrowsOf(menus::ModalArrows arrows) {
  switch (arrows) {
    case menus::ModalArrows::Values: return input::GestureArrows::Values;
    case menus::ModalArrows::Settings: return input::GestureArrows::Settings;
    // List shares the return below the switch, which also catches a value outside the enum.
    case menus::ModalArrows::List: break;
  }
  return input::GestureArrows::List;
}

}  // namespace

void fillTouchSlots(BootSlots& slots) {
  slots.createTouchPlay.fill([](std::function<void()> skip, std::function<void(std::string)> route) {
    // A second call replaces the earlier controls and destroys them.
    touchPlay() = std::make_unique<input::TouchPlay>(std::move(skip),
                                                     [route = std::move(route)](const std::string& g) { route(g); });
  });
  slots.attachTouchPlay.fill([] {
    if (touchPlay()) touchPlay()->attach();
  });
  slots.setTouchPlayOn.fill([](bool on) {
    if (touchPlay()) touchPlay()->setEnabled(on);
  });
  slots.gesturePadToken.fill([](std::string gesture) -> std::optional<std::string> {
    std::optional<menus::ModalArrows> arrows = menus::activeModalArrows();
    if (!arrows) return std::nullopt;
    // The gesture is first turned to suit the modal's arrows and the swipe setting, and only then
    // looked up as a pad token.
    return input::gesturePadToken(input::orientGesture(gesture, arrowsOf(*arrows), saves::viewFlags().scrollSwipes));
  });
  slots.gestureAction.fill([](std::string gesture, GestureContext c) {
    // Filled by position, so the order here must follow the field order of input::GestureContext.
    input::GestureContext context{c.inMenu,      c.menuHasCategories, c.targeting,      c.exploring,
                                  c.scrollSwipes, c.sidewaysLeft,      c.sidewaysRight};
    input::GestureResult r = input::gestureAction(gesture, context);
    return GestureMeaning{r.history, r.action};
  });
}

}  // namespace boot
