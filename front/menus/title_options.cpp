// The options menu that Escape opens during a run, and the menu at the
// end of a run with its score.
#include <utility>

#include "actors/player.h"
#include "audio/ambience.h"
#include "game/game.h"
#include "game/game_runs.h"
#include "menus/menu_controller.h"
#include "menus/title_menus.h"
#include "saves/host_flags.h"
#include "saves/preferences.h"
#include "speech/speech_manager.h"
#include "text/text.h"

namespace menus {
namespace {

MenuItem row(int32_t id, const char* key) {
  MenuItem item;
  item.id = id;
  item.name = text::text(key);
  return item;
}

// The options menu itself closes, whatever menu is active by then: a save
// that ended the run has opened the title's menu, which stays.
core::Task<void> saveFromOptions(MenuController* c, std::weak_ptr<Menu> options) {
  game::Game& g = c->game;
  // Read before the save: a save that ends the run leaves a new party.
  const bool endsRun = g.player && g.player->suspendOnlySaves();
  co_await g.doSave();
  // The square is resumed just when the run goes on. endsRun has to be tested as well as inTown,
  // because after a save that ended the run there is no square to go back to.
  if (!endsRun && g.inTown()) {
    g.inputDisabled = true;
    g.resumeTownSquare();
  }
  // The weak pointer yields null if the menu has been destroyed meanwhile, and then there is
  // nothing to close.
  if (auto menu = options.lock()) menu->active = false;
}

core::Task<void> quitRun(MenuController* c) {
  game::Game& g = c->game;
  // Set before endGame is awaited, so the ending can tell a run given up from one that ended by
  // itself.
  if (g.player) g.player->quitGame = true;
  // The square waits suspended behind the options; giving up leaves it.
  if (g.inTown()) {
    g.closeTownScreen();
    g.setInTown(false);
  }
  co_await g.endGame();
}

core::Task<void> preferencesFromOptions(MenuController* c) {
  game::Game& g = c->game;
  co_await g.doPreferences();
  // The options menu is still open over the run when the preferences return, so the ambience is
  // paused again here.
  if (g.ambience) g.ambience->pauseAll();
}

// Falls back to the campaign without a player, so callers can pass a mode to openLoad in any
// state.
GameMode currentMode(game::Game& g) { return g.player ? g.player->mode : GameMode::Campaign; }

}  // namespace

// The ids are those optionsSelect switches on and are separate from the main menu's: 2 is exit in
// both, but 1 is load here. Saving is left out in battle, and touch play swaps the key settings
// (5) for the gestures list (7), so one of the two is present.
std::vector<MenuItem> optionsRows(bool battle, const TitlePlace& place) {
  std::vector<MenuItem> rows;
  if (!battle) rows.push_back(row(0, "game.options.save"));
  rows.push_back(row(1, "game.menu.loadGame"));
  rows.push_back(row(4, "game.options.preferences"));
  MenuItem speechRow;
  speechRow.id = game::OPTIONS_SPEECH_ITEM;
  speechRow.name = speechRowLabel(place);
  rows.push_back(std::move(speechRow));
  rows.push_back(place.touchPlay ? row(7, "game.options.gestures") : row(5, "game.options.keys"));
  if (place.handBack) rows.push_back(row(8, "game.options.screenReader"));
  rows.push_back(row(6, "game.options.bugReport"));
  rows.push_back(row(3, "game.options.returnToTitle"));
  if (place.canExit) rows.push_back(row(2, "game.menu.exit"));
  return rows;
}

void optionsMenu(MenuController& c, std::shared_ptr<Menu> from) {
  const bool battle = c.game.battleActive();
  auto menu = std::make_shared<Menu>(optionsRows(battle, titlePlaceNow()), MenuType::Options);
  menu->returnToPrevious = battle;
  menu->canCancel = true;
  // Set before openTitleMenu, which keeps an existing link; otherwise the way back would be
  // whichever menu is active now. If from is null, openTitleMenu fills it in by that rule.
  menu->previousMenu = std::move(from);
  openTitleMenu(c, menu);
}

void optionsSelect(MenuController& c) {
  game::Game& g = c.game;
  std::shared_ptr<Menu> menu = g.activeMenu();
  switch (menu->getSelectionId()) {
    case 0: {
      // Held weakly, so a save in progress does not keep the menu alive.
      std::weak_ptr<Menu> options = menu;
      return c.blocking([&c, options] { return saveFromOptions(&c, options); });
    }
    case 1: {
      // Runs as the hook of openLoad, once a load is starting. Opening the list and backing out
      // therefore leaves the town square suspended as it was. Input is enabled again because the
      // square is closed here and will not do so itself.
      auto leaveTown = [&g]() -> core::Task<void> {
        if (g.inTown()) {
          g.closeTownScreen();
          g.setInTown(false);
          g.inputDisabled = false;
        }
        co_return;
      };
      // A single mode, that of the current run, so the rows carry no game name and a sole save is
      // loaded at once.
      return openLoad(c, {currentMode(g)}, leaveTown);
    }
    case 2:
      return g.exit();
    case 3:
      return c.blocking([&c] { return quitRun(&c); });
    case 4:
      // Preferences and key settings are refused while input is disabled; the other rows stay
      // available.
      if (g.inputDisabled) return;
      return c.blocking([&c] { return preferencesFromOptions(&c); });
    case 5:
      if (g.inputDisabled) return;
      return c.blocking([&g] { return g.doChangeKeys(); });
    case 6:
      return c.blocking([&g] { return g.copyBugReport(); });
    case 7:
      return gesturesMenu(c);
    case 8:
      return saves::handTouchBack();
    case game::OPTIONS_SPEECH_ITEM: {
      const bool synth = speech::speechManager().settings.mode == speech::SpeechMode::Synth;
      g.setSpeakMode(synth ? saves::kSpeakScreenReader : saves::kSpeakSynth);
      return;
    }
    default:
      return;
  }
}

void viewScoreMenu(MenuController& c) {
  c.game.say("game.viewScore.title");
  std::vector<MenuItem> rows;
  rows.push_back(row(0, "game.viewScore.score"));
  rows.push_back(row(2, "game.menu.loadGame"));
  rows.push_back(row(1, "game.viewScore.mainMenu"));
  auto menu = std::make_shared<Menu>(std::move(rows), MenuType::ViewScore);
  menu->canCancel = false;
  menu->returnToPrevious = false;
  // As in mainMenu, the blank menu keeps the score menu from linking back to a menu of the
  // finished run.
  c.game.setActiveMenu(std::make_shared<Menu>());
  openTitleMenu(c, menu);
}

void viewScoreSelect(MenuController& c) {
  game::Game& g = c.game;
  std::shared_ptr<Menu> menu = g.activeMenu();
  switch (menu->getSelectionId()) {
    case 0:
      // Details come first, while the run's data is still there; the bones are saved next, and
      // finalizing comes last because it closes the run. Row 1 takes the same path without the
      // details.
      return c.blocking([&g]() -> core::Task<void> {
        co_await game::doScoreDetails(g);
        game::saveBones(g);
        co_await game::endGameFinalize(g);
      });
    case 1:
      return c.blocking([&g]() -> core::Task<void> {
        game::saveBones(g);
        co_await game::endGameFinalize(g);
      });
    case 2: {
      const GameMode mode = currentMode(g);
      // The bones are saved as the load begins, before another run replaces this one. Backing out
      // of the list saves nothing, so rows 0 and 1 can still do it.
      auto graveFirst = [&g]() -> core::Task<void> {
        game::saveBones(g);
        co_return;
      };
      return openLoad(c, {mode}, graveFirst);
    }
    default:
      return;
  }
}

}  // namespace menus
