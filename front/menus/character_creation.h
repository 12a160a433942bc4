#pragma once
// Making the first hero of a new run: its name, ancestry, voice and job,
// then the start of the run. The steps that belong to the town, the run's
// start and the modes' own openings are hooks their owners fill; unset,
// each does nothing.
#include <functional>
#include <memory>

#include "core/enums.h"
#include "core/task.h"

namespace menus {

class MenuController;

struct CreationSteps {
  // Leaves the town and makes it anew, clears the dungeon's branches and
  // the current shop.
  std::function<void()> resetWorld;
  // Starts the new run with the created hero as the party's first.
  std::function<core::Task<void>()> startNewGame;
  // The Velmound run's sealing scene, in place of the doors and intro.
  std::function<core::Task<void>()> sealingScene;
  // Speaks the introduction of the run.
  std::function<void()> introduction;
  // Whether an ancestry that must be unlocked has been; none while unset.
  std::function<bool(MonsterType)> ancestryUnlocked;
  // Stops the title music.
  std::function<void()> stopMusic;
  // Plays the exploring theme as the run begins.
  std::function<void()> playTheme;
};

// The new-game flow: from a fresh hero to the ancestry menu.
core::Task<void> createNewCharacter(MenuController* c);
void selectAncestry(MenuController& c);
void selectVoice(MenuController& c);
void selectCreationJob(MenuController& c);
core::Task<void> beginRun(MenuController* c, JobType job);
// The ancestry's description as the examine key speaks it.
void describeAncestry(MonsterType ancestry);

}  // namespace menus
