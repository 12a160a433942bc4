#pragma once
// The menus outside a run and the options menu inside one: the main menu
// (by edition), the new-game choices with their hard-mode toggle, the load
// list, the key items with the cards code, the score tabs, the gestures
// list, the options menu and the end-of-run score menu. Each row table is a
// plain function of where the game runs, so both editions can be checked.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/enums.h"
#include "core/task.h"
#include "menus/menu.h"

namespace dungeon {
struct HighScore;
class HighScoreList;
}  // namespace dungeon

namespace menus {

class MenuController;

// What the main and options menus depend on besides the edition.
struct TitlePlace {
  bool touchPlay = false;
  bool handBack = false;  // touch can go back to the phone's screen reader
  bool canExit = false;   // the host lets the program close itself
  bool directPlay = false;
  bool synth = true;  // the speech mode is the game's own voice
};
TitlePlace titlePlaceNow();

// The speech row's label for the current speech mode.
std::string speechRowLabel(const TitlePlace& place);

// ------------------------------------------------------------ main menu
std::vector<MenuItem> mainMenuRows(std::string_view edition, const TitlePlace& place);
// Opens the main menu over a fresh party ("game.mainMenu.title" first); in
// the full edition it then offers the Velmound edition's cards once.
void mainMenu(MenuController& c, std::string_view edition);
void mainMenuSelect(MenuController& c);

// ------------------------------------------------------------ new game
struct NewGameChoice {
  std::string label;
  std::optional<std::string> hardLabel;
  std::string about;
  bool hard = false;
};
void newGameMenu(MenuController& c);
// West (normal) or East (hard) on the new-game menu.
void chooseHardMode(MenuController& c, Direction direction);
std::string hardModeHint(MenuController& c);
void newGameMenuSelect(MenuController& c);
void examineNewGameRow(MenuController& c);
void beginNewGame(MenuController& c, GameMode mode, bool hard = false);
void beginDescent(MenuController& c, bool daily);
// The daily descent of the day at epochMs: the digits of its date and its
// label (year-month-day).
struct DailySeed {
  uint32_t seed = 0;
  std::string label;
};
DailySeed dailySeedOf(double epochMs);

// ------------------------------------------------------------ loading
// Loads from the saves of those modes: nothing, the one at once, or the
// load list of several. beforeLoad runs just before a save is read.
void openLoad(MenuController& c, std::vector<GameMode> modes, std::function<core::Task<void>()> beforeLoad = {});
void loadListSelect(MenuController& c);

// ------------------------------------------------------------ key items
void keyItemsMenu(MenuController& c, std::string_view edition);
void keyItemsSelect(MenuController& c);
core::Task<void> copyCardsCode(MenuController* c);
core::Task<void> pasteCardsCode(MenuController* c);
// The full edition's offer of the Velmound edition's cards, once each.
core::Task<void> offerFreeEditionCards(MenuController* c);

// ------------------------------------------------------------ scores
enum class ScoreTab { Velmound = 0, Campaign = 1, Oubliette = 2 };
// The records of the tab's mode (no mode counts as the campaign), best
// first; the labyrinth by depth first.
std::vector<std::shared_ptr<dungeon::HighScore>> scoresOf(const dungeon::HighScoreList& list, ScoreTab tab);
std::vector<MenuItem> scoreTabRows(const dungeon::HighScoreList& list, ScoreTab tab);
void bestAdventures(MenuController& c);
void velmoundScores(MenuController& c);
void turnScoresTab(MenuController& c, Menu& menu, bool previous);
void scoreRowSelect(MenuController& c);
// The selected score row's details copied, and whether it worked spoken.
void copySelectedScore(MenuController& c);

// ------------------------------------------------------------ gestures
std::vector<MenuItem> gestureRows(bool scrollSwipes, bool firstPersonWalk);
void gesturesMenu(MenuController& c);

// ------------------------------------------------------------ options
std::vector<MenuItem> optionsRows(bool battle, const TitlePlace& place);
// Opened by Escape during a run, over from.
void optionsMenu(MenuController& c, std::shared_ptr<Menu> from);
void optionsSelect(MenuController& c);

// ------------------------------------------------------------ end of run
void viewScoreMenu(MenuController& c);
void viewScoreSelect(MenuController& c);

// Opens a built menu over the active one, speaking its selection.
void openTitleMenu(MenuController& c, const std::shared_ptr<Menu>& menu);

}  // namespace menus
