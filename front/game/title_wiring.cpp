/*
 * Fills the title menus' seams with calls into the menu code, each of which does nothing while the
 * game has no menu controller. Opening the main menu first supplies the steps that a new run
 * needs, and those steps lead back into the game's own functions and its music.
 */
#include "game/title_wiring.h"

#include "game/game.h"
#include "game/game_media.h"
#include "game/game_runs.h"
#include "menus/menu_controller.h"
#include "menus/title_menus.h"

namespace game {
namespace {

// The steps of a new run that this game can already take; a mode's own
// opening, filled by its owner, is kept.
void fillCreationSteps(Game& g, menus::MenuController& c) {
  menus::CreationSteps& steps = c.creation;
  // Each step is set only while empty, so opening the main menu again changes nothing and a step
  // set earlier by a mode wins.
  if (!steps.startNewGame)
    steps.startNewGame = [&g]() -> core::Task<void> {
      // This is the free function of the game, not the step of the same name. The co_return after
      // it makes the lambda a coroutine, as the step's type asks for a task.
      startNewGame(g);
      co_return;
    };
  if (!steps.introduction) steps.introduction = [&g] { speakIntroduction(g); };
  if (!steps.stopMusic)
    steps.stopMusic = [&g] {
      if (g.gameMedia) g.gameMedia->stop();
    };
  if (!steps.playTheme)
    steps.playTheme = [&g] {
      if (g.gameMedia) g.gameMedia->play(g.gameMedia->currentTheme);
    };
}

}  // namespace

void wireTitleMenus(Game& g) {
  // One call to wireTitleMenus therefore covers the shops and the town too.
  wireShopsAndTown(g);
  g.openMainMenu.fill([&g] {
    if (!g.menus) return;
    fillCreationSteps(g, *g.menus);
    menus::mainMenu(*g.menus, g.edition);
  });
  g.openOptionsMenu.fill([&g](std::shared_ptr<menus::Menu> from) {
    if (g.menus) menus::optionsMenu(*g.menus, std::move(from));
  });
  g.hardModeKey.fill([&g](Direction direction) {
    if (g.menus) menus::chooseHardMode(*g.menus, direction);
  });
  g.copySelectedScore.fill([&g] {
    if (g.menus) menus::copySelectedScore(*g.menus);
  });
}

}  // namespace game
