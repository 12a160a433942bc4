#pragma once
// The boot's call sites into other subsystems: the game interface (filled
// by interface_slots.cpp) and those not built yet, each an empty seam until
// its subsystem fills it (see game/seam.h; they are on the list of unfilled
// seams): the picture, the music player and touch play.
#include <memory>
#include <optional>
#include <string>

#include "game/seam.h"
#include "speech/history.h"
#include "ui/dungeon_picture.h"

namespace game {
class Game;
}

namespace boot {

// The game interface's two questions about the picture and touch play.
struct InterfaceQuestions {
  std::function<bool()> firstPersonPicture;
  std::function<bool()> touchPlay;
};

// What the gesture's place in the game is, for its mapping.
struct GestureContext {
  bool inMenu = false;
  bool menuHasCategories = false;
  bool targeting = false;
  bool exploring = false;
  bool scrollSwipes = false;
  // The sideways actions of the open list (wearables, skill points).
  std::optional<std::string> sidewaysLeft, sidewaysRight;
};

// A gesture's meaning: a step through the speech history, or an action.
struct GestureMeaning {
  std::optional<speech::HistoryStep> history;
  std::optional<std::string> action;
};

struct BootSlots {
  game::SeamRegistry registry{"boot"};

  // The dungeon picture, on the canvas "view".
  game::Seam<std::unique_ptr<ui::DungeonPicture>(ui::DungeonViewOptions)> createDungeonView{registry,
                                                                                            "createDungeonView"};
  // The game interface: built over the game, drawn after every step, and
  // let go when the game exits.
  game::Seam<void(game::Game& game, InterfaceQuestions questions)> createGameInterface{registry,
                                                                                     "createGameInterface"};
  game::Seam<void()> renderInterface{registry, "renderInterface"};
  game::Seam<void()> disposeInterface{registry, "disposeInterface"};

  // The music player.
  game::Seam<bool()> musicPlaying{registry, "musicPlaying"};
  game::Seam<void()> pauseMusic{registry, "pauseMusic"};
  game::Seam<void()> resumeMusic{registry, "resumeMusic"};
  game::Seam<void()> stopMusic{registry, "stopMusic"};

  // Touch play: the touch controls (with the skip and the router of their
  // gestures), attached to the document; switched on or off; a gesture
  // turned for the open modal and its pad token; a gesture's meaning.
  game::Seam<void(std::function<void()> skip, std::function<void(std::string gesture)> route)> createTouchPlay{
      registry, "createTouchPlay"};
  game::Seam<void()> attachTouchPlay{registry, "attachTouchPlay"};
  game::Seam<void(bool on)> setTouchPlayOn{registry, "setTouchPlayOn"};
  game::Seam<std::optional<std::string>(std::string gesture)> gesturePadToken{registry, "gesturePadToken"};
  game::Seam<GestureMeaning(std::string gesture, GestureContext context)> gestureAction{registry, "gestureAction"};
};

BootSlots& bootSlots();

}  // namespace boot
