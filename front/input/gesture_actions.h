#pragma once
// What a gesture means: for the game, an action or a step through the
// speech history; for an open modal, a pad token after turning the swipe
// to the modal's arrows.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "speech/history.h"

namespace input {

struct GestureContext {
  bool inMenu = false;
  bool menuHasCategories = false;
  bool targeting = false;  // a target menu is open
  bool exploring = false;  // a run, no intro, no menu
  bool scrollSwipes = false;
  // The sideways actions of the open list (wearables, skill points).
  std::optional<std::string> sidewaysLeft, sidewaysRight;
};

struct GestureResult {
  std::optional<std::string> action;
  std::optional<speech::HistoryStep> history;
  bool operator==(const GestureResult&) const = default;
};

GestureResult gestureAction(std::string_view gesture, const GestureContext& context);

// The arrows of the modal reading the gesture.
enum class GestureArrows { List, Values, Settings };
// The gesture as the modal reads it: as made in "values"; otherwise up and
// down exchanged with scroll swipes on, and in "settings" turned a quarter.
std::string orientGesture(std::string_view gesture, GestureArrows arrows, bool scrollSwipes);

inline constexpr std::array<std::pair<std::string_view, std::string_view>, 7> GESTURE_PAD_TOKENS{{
    {"swipeUp", "Pad:DpadUp"},
    {"swipeDown", "Pad:DpadDown"},
    {"swipeLeft", "Pad:DpadLeft"},
    {"swipeRight", "Pad:DpadRight"},
    {"doubleTap", "Pad:South"},
    {"back", "Pad:East"},
    {"longPress", "Pad:North"},
}};
std::optional<std::string> gesturePadToken(std::string_view gesture);

}  // namespace input
