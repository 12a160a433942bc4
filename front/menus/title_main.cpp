// The main menu: its rows by edition and by where the game runs, and what
// each row does.
#include <array>
#include <utility>

#include "dungeon/key_cards_offer.h"
#include "game/game.h"
#include "game/game_media.h"
#include "menus/menu_controller.h"
#include "menus/title_menus.h"
#include "saves/edition.h"
#include "saves/host_flags.h"
#include "saves/preferences.h"
#include "speech/speech_manager.h"
#include "text/text.h"

namespace menus {
namespace {

MenuItem row(int32_t id, std::string name) {
  MenuItem item;
  item.id = id;
  item.name = std::move(name);
  return item;
}

}  // namespace

// Reads the host flags and speech settings afresh at each call, so menus built after a change of
// speech mode get the current label. The row builders take the result as plain data and ask the
// host nothing themselves.
TitlePlace titlePlaceNow() {
  TitlePlace place;
  place.touchPlay = saves::isTouchPlay();
  place.handBack = saves::canHandTouchBack();
  place.canExit = saves::canExitApp();
  speech::SpeechManager& speech = speech::speechManager();
  place.directPlay = speech.directPlay();
  place.synth = speech.settings.mode == speech::SpeechMode::Synth;
  return place;
}

std::string speechRowLabel(const TitlePlace& place) {
  std::string output = text::text(place.synth ? "prefs.speech.engines.synth" : "prefs.speech.engines.screenReader");
  return text::text(place.directPlay ? "game.speech.current" : "game.speech.item", {{"output", output}});
}

// Ids name actions, not positions: mainMenuSelect switches on them, so rows can be left out or
// reordered freely, but an id changed here must change there too. The first three rows differ by
// edition: with "full" they carry 0, 1 and 4, with any other value 7, 8 and 9, which lead to the
// handlers limited to Velmound.
std::vector<MenuItem> mainMenuRows(std::string_view edition, const TitlePlace& place) {
  const bool full = edition == "full";
  std::vector<MenuItem> rows;
  rows.push_back(row(full ? 0 : 7, text::text("game.mainMenu.newGame")));
  rows.push_back(row(full ? 1 : 8, text::text("game.mainMenu.loadGame")));
  rows.push_back(row(full ? 4 : 9, text::text("game.mainMenu.bestAdventures")));
  rows.push_back(row(3, text::text("game.mainMenu.keyItems")));
  rows.push_back(row(5, text::text("game.mainMenu.preferences")));
  rows.push_back(row(game::MAIN_MENU_SPEECH_ITEM, speechRowLabel(place)));
  if (place.touchPlay) rows.push_back(row(12, text::text("game.mainMenu.gestures")));
  if (place.handBack) rows.push_back(row(13, text::text("game.mainMenu.screenReader")));
  rows.push_back(row(10, text::text("game.mainMenu.about")));
  rows.push_back(row(11, text::text("game.mainMenu.replayIntro")));
  if (place.canExit) rows.push_back(row(2, text::text("game.menu.exit")));
  return rows;
}

void openTitleMenu(MenuController& c, const std::shared_ptr<Menu>& menu) {
  std::shared_ptr<Menu> from = c.game.activeMenu();
  // The active menu becomes the way back unless the caller has already set one, as optionsMenu
  // does. Reopening the same menu must not link it to itself, or going back would lead nowhere.
  if (from && from != menu && from->active && !menu->previousMenu) menu->previousMenu = from;
  menu->active = true;
  menu->changed = true;
  menu->spoken = false;
  c.game.setActiveMenu(menu);
}

void mainMenu(MenuController& c, std::string_view edition) {
  game::Game& g = c.game;
  // The title starts every run from an empty party.
  g.createPlayer();
  g.say("game.mainMenu.title");
  auto menu = std::make_shared<Menu>(mainMenuRows(edition, titlePlaceNow()), MenuType::Main);
  menu->canCancel = false;
  menu->returnToPrevious = false;
  // A blank menu replaces the active one first, so openTitleMenu cannot link the main menu back to
  // a menu from the run just left.
  g.setActiveMenu(std::make_shared<Menu>());
  openTitleMenu(c, menu);
  // The null check must come before the dereference. The offer is started after the menu is open,
  // and skipped when there is no card left to offer.
  if (edition == "full" && g.unlockedList && !dungeon::velmoundCardsToOffer(*g.unlockedList).empty())
    c.blocking([&c] { return offerFreeEditionCards(&c); });
}

void mainMenuSelect(MenuController& c) {
  game::Game& g = c.game;
  std::shared_ptr<Menu> menu = g.activeMenu();
  const std::string edition = g.edition;
  // Handed to openLoad as its hook, so the music stops when a load starts, not when the list
  // opens: backing out of the list leaves it playing. With no saves the hook still runs, ahead of
  // the load that reports this.
  auto stopMusicFirst = [&g]() -> core::Task<void> {
    if (g.gameMedia) g.gameMedia->stop();
    co_return;
  };
  switch (menu->getSelectionId()) {
    case 0:
      return newGameMenu(c);
    case 7:
      // Passing false does not rule out hard mode, since beginNewGame also turns it on while Shift
      // is held.
      return beginNewGame(c, GameMode::Velmound, false);
    case 1:
      return openLoad(c, {GameMode::Campaign, GameMode::Oubliette, GameMode::Velmound}, stopMusicFirst);
    case 8:
      return openLoad(c, {GameMode::Velmound}, stopMusicFirst);
    case 2:
      return g.exit();
    case 3:
      return keyItemsMenu(c, edition);
    case 4:
      return bestAdventures(c);
    case 9:
      return velmoundScores(c);
    case 5:
      if (g.inputDisabled) return;
      return c.blocking([&g] { return g.doPreferences(); });
    case 10:
      g.say(edition == "full" ? "about.full" : "about.velmound", {{"version", g.version}});
      // The menu stays open after the spoken text, so it is marked changed instead of being
      // reopened.
      g.markMenuChanged();
      return;
    case 11:
      return g.replayIntroduction();
    case 12:
      return gesturesMenu(c);
    case 13:
      return saves::handTouchBack();
    case game::MAIN_MENU_SPEECH_ITEM: {
      // The row is a toggle, and the mode is read at the moment of selection: Synth switches to
      // the screen reader, anything else switches to Synth.
      const bool synth = speech::speechManager().settings.mode == speech::SpeechMode::Synth;
      g.setSpeakMode(synth ? saves::kSpeakScreenReader : saves::kSpeakSynth);
      return;
    }
    default:
      return;
  }
}

}  // namespace menus
