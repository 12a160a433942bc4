#pragma once
// The page's boot: what runs when the game module has loaded, and the state
// it keeps for the page's whole life. It binds the page's fixed elements,
// sets up the picture and the view flags, starts reading the save folder
// inside the host, installs the clipboard, the background and close
// handlers and the touch bridge, and starts the game (at once inside the
// host, on Start in a plain browser).
#include <memory>
#include <optional>
#include <vector>

#include "core/fixed_step_loop.h"
#include "core/signal.h"
#include "game/game.h"
#include "input/input_state.h"
#include "page/clock.h"
#include "page/keys.h"
#include "ui/dungeon_picture.h"

namespace boot {

// What the phone's shell says of its direct touch, where it has one.
struct DirectTouchState {
  bool on = false;
  bool passing = false;
  bool wanted = true;
  bool bridge = false;
};

struct Page {
  bool testing = false;  // ?testing=1
  double steps = 0;      // steps of the game's loop so far

  // Settles once it is known whether the save folder was read; a plain
  // browser has none and counts as read.
  core::Signal storeLoaded = core::Signal::settledNow();
  bool folderRead = true;

  std::unique_ptr<ui::DungeonPicture> picture;  // none until the picture is built
  // The running game and its input; nothing between games. The input
  // outlives the game built over it.
  std::unique_ptr<input::InputState> input;
  std::shared_ptr<game::Game> currentGame;
  std::unique_ptr<core::FixedStepLoop> loop;
  page::FrameId repaintFrame = 0;
  std::vector<page::KeyListenerId> keyListeners;  // the three capture-phase ones
  bool starting = false;     // a start is under way
  bool statusFollowed = false;  // the status line follows the speech (once per page)

  // Touch, on a phone or tablet.
  bool touchExploring = false;
  DirectTouchState directTouch;
  std::optional<bool> lastPageHidden;
  core::Signal touchBridgeReady = core::Signal::settledNow();
};

// The boot's state, for the page's whole life.
Page& bootPage();

// Runs the module-load set-up.
Page& onModuleLoad();

// The page tests' part of every step of the game's loop (with ?testing=1).
void testingStep(Page& p);

}  // namespace boot
