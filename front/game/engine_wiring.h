#pragma once
// The page's composition root and the live state the late-bound tables
// read. engineWiring runs once per page, before the first game exists (the
// boot calls it, and every game's construction again, which then does
// nothing). What it wires belongs to the subsystems it wires together; each
// fills its part of wiringSeams() as it lands.
#include <memory>

#include "game/seam.h"

namespace menus {
class Menu;
}
namespace dungeon {
class UnlockedList;
}

namespace game {

// The live state the game publishes for the modules that read it: so far
// the active menu, which the actor and item modules ask for, and the
// unlock list the game read.
struct EngineState {
  std::shared_ptr<menus::Menu> activeMenu;
  std::shared_ptr<dungeon::UnlockedList> unlockedList;
};
EngineState& engineState();

struct WiringSeams {
  SeamRegistry registry{"engineWiring"};
  // Registers the save classes, installs the world file's serializer and
  // the content fence, and fills the five dependency tables.
  Seam<void()> wireModules{registry, "wireModules"};
};
WiringSeams& wiringSeams();

// Runs the wiring the first time on a page; later calls do nothing.
void engineWiring();

}  // namespace game
