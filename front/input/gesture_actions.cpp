/*
 * Maps gesture names to meanings by string comparison, along two separate paths. gestureAction
 * answers for the game with an action id, a history step or neither. orientGesture turns a swipe
 * for a modal and returns a gesture name, which gesturePadToken can look up. Both paths share one
 * up/down exchange, and no state is kept between calls.
 */
#include "input/gesture_actions.h"

namespace input {
namespace {

std::string exchangedUpDown(std::string_view g) {
  if (g == "swipeUp") return "swipeDown";
  if (g == "swipeDown") return "swipeUp";
  if (g == "twoFingerSwipeUp") return "twoFingerSwipeDown";
  if (g == "twoFingerSwipeDown") return "twoFingerSwipeUp";
  return std::string(g);
}

GestureResult act(std::string_view id) { return {std::string(id), std::nullopt}; }
GestureResult history(speech::HistoryStep step) { return {std::nullopt, step}; }

}  // namespace

GestureResult gestureAction(std::string_view made, const GestureContext& c) {
  // The exchange comes first, so the tests below see the turned name: in a menu with scroll swipes
  // on, a made swipeUp gives move.south.
  std::string g = c.inMenu && c.scrollSwipes ? exchangedUpDown(made) : std::string(made);
  bool categories = c.inMenu && c.menuHasCategories;
  // While targeting, sideways swipes move instead of changing category; the two-finger swipes up
  // and down still change it.
  bool steering = categories && !c.targeting;
  if (g == "swipeUp") return act("move.north");
  if (g == "swipeDown") return act("move.south");
  if (g == "swipeLeft") {
    if (c.sidewaysLeft) return act(*c.sidewaysLeft);
    return act(steering ? "menu.previousCategory" : "move.west");
  }
  if (g == "swipeRight") {
    if (c.sidewaysRight) return act(*c.sidewaysRight);
    return act(steering ? "menu.nextCategory" : "move.east");
  }
  if (g == "doubleTap") return act(c.exploring ? "explore.contextAction" : "system.select");
  if (g == "longPress") return act(c.inMenu ? "menu.examine" : "menu.contextMenu");
  if (g == "twoFingerTap") return c.inMenu ? act("menu.repeatSelection") : history(speech::HistoryStep::Newest);
  if (g == "twoFingerSwipeUp") return categories ? act("menu.previousCategory") : GestureResult{};
  if (g == "twoFingerSwipeDown") return categories ? act("menu.nextCategory") : GestureResult{};
  if (g == "twoFingerSwipeLeft") return history(speech::HistoryStep::Older);
  if (g == "twoFingerSwipeRight") return history(speech::HistoryStep::Newer);
  if (g == "back") return act("system.back");
  return {};
}

std::string orientGesture(std::string_view gesture, GestureArrows arrows, bool scrollSwipes) {
  if (arrows == GestureArrows::Values) return std::string(gesture);
  std::string g = scrollSwipes ? exchangedUpDown(gesture) : std::string(gesture);
  // The quarter turn follows the exchange: with scroll swipes on, swipeUp becomes swipeDown and
  // then swipeRight.
  if (arrows != GestureArrows::Settings) return g;
  if (g == "swipeUp") return "swipeLeft";
  if (g == "swipeDown") return "swipeRight";
  if (g == "swipeLeft") return "swipeDown";
  if (g == "swipeRight") return "swipeUp";
  return g;
}

std::optional<std::string> gesturePadToken(std::string_view gesture) {
  for (const auto& [name, token] : GESTURE_PAD_TOKENS)
    if (name == gesture) return std::string(token);
  return std::nullopt;
}

}  // namespace input
