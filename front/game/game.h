#pragma once
// The one object that owns a run and runs the body of the main loop. The
// boot builds one over the input, sets onExit, calls initialize once and
// then update once per fixed step. The game's intro and first screen, the
// step with its busy gate, the per-step action dispatch, long flows that
// hold the game's input, and the crash and exit paths are here; the work
// of the subsystems it drives goes through its seams (game_seams.h).
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/enums.h"
#include "core/task.h"
#include "game/constants.h"
#include "game/dialogs.h"
#include "game/dispatch.h"
#include "game/exploration_state.h"
#include "game/game_context.h"
#include "game/game_seams.h"
#include "input/actions.h"
#include "input/input_state.h"
#include "input/keymap.h"
#include "dungeon/path_finder.h"
#include "dungeon/traveller.h"
#include "menus/menu_context.h"
#include "menus/menu_driver.h"
#include "saves/preferences.h"
#include "text/params.h"

namespace actors {
class Actor;
class Player;
}
namespace combat {
class Encounter;
}
namespace audio {
class Ambience;
class Soundscape;
}  // namespace audio

namespace dungeon {
class HighScoreList;
class Shop;
class UnlockedList;
class WorldData;
}  // namespace dungeon

namespace menus {
class MenuController;
class TownSquare;
}

namespace game {

class GameMedia;

struct GameOptions {
  std::optional<std::string> edition;     // this build's edition when absent
  std::optional<bool> testToolsEnabled;   // the page's ?testing=1 when absent
  std::optional<GameDialogs> dialogs;     // DEFAULT_DIALOGS when absent
  std::optional<saves::LoadedPreferences> preferences;  // read from the store when absent
};

class Game : public GameSeams, public std::enable_shared_from_this<Game> {
 public:
  // The input must outlive the game.
  explicit Game(input::InputState& input, GameOptions options = {});
  ~Game();
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;

  // Once, after construction: the ambience, the graves, the preferences
  // applied, the music and, at the first start with music on, the intro.
  void initialize();
  // Once per fixed step; nothing once the game has exited or crashed.
  void update(double stepMs);
  // Called once by exit; set by the boot.
  std::function<void()> onExit;

  // Runs a long flow with the game's input off until the last such flow
  // settles; a failure goes to the crash path.
  core::Task<void> runBlocking(std::function<core::Task<void>()> flow);
  // Starts a flow nobody awaits; its failure goes to the crash path.
  void startFlow(core::Task<void> flow);
  // The crash path, once: the console, the crash log, the crashed flag, the
  // two spoken lines, then exit.
  void crash(std::exception_ptr error);
  void crash(const std::string& message);
  // Once: stops the sound and calls onExit. No save is made here.
  void exit();

  // Game input is on, no modal is open and the run has not ended.
  bool inputOk();
  void setSpeakMode(std::string_view mode);
  void refreshSpeechItem();
  void setPreferencesValues();
  core::Task<void> doPreferences();
  core::Task<void> doChangeKeys();
  core::Task<void> doKeyList();
  void replayIntroduction();
  // Ends the intro: the welcome and the main menu, or after a replay the
  // title music and the menu spoken again.
  void endIntro();
  // The first screen: the title music, the welcome and the main menu.
  void start();
  // Speaks a text of the string table.
  void say(std::string_view key, const text::Params& params = {}, bool interrupt = false);
  // The action is pressed in this step (auto-repeats excluded).
  bool pressed(std::string_view action) const;
  bool repeat(std::string_view action) const;

  // The active menu (the driver's), and making one active, which the
  // modules that read the active menu see too.
  const std::shared_ptr<menus::Menu>& activeMenu() const { return menuDriver.active; }
  void setActiveMenu(std::shared_ptr<menus::Menu> menu);
  // The active menu is open.
  bool menuOpen() const { return menuDriver.active->active; }
  // Marks the active menu to be spoken again.
  void markMenuChanged() { menuDriver.active->changed = true; }
  // The game as the navigation rules of the menus see it.
  menus::MenuContext& menuContext() { return *menuContext_; }

  bool inOubliette() { return playerMode() == GameMode::Oubliette; }
  bool inVelmound() { return playerMode() == GameMode::Velmound; }
  // A fresh live view for the combat and dungeon code.
  GameContext gameContext();
  // The spell tracker's listener: an actor died of a condition. When that
  // leaves no hero standing outside a battle, the run ends.
  void spellTracker_ActorDiedFromCondition(const std::string& hostName, const std::string& conditionName);

  // Run and world.
  // The run's player: the party, where it stands and what it remembers.
  std::shared_ptr<actors::Player> player;
  // What exploring keeps between steps that the player record does not.
  ExploreState explore;
  // The hero being made in the creation flow; a default human until then.
  std::shared_ptr<actors::Actor> characterInCreation;
  // The shared battle: the actor module asks for it through its table.
  std::shared_ptr<combat::Encounter> encounter;
  // The records that outlive runs: what was won, the best scores, and the
  // campaign's world.
  std::shared_ptr<dungeon::UnlockedList> unlockedList;
  std::shared_ptr<dungeon::HighScoreList> highScoreList;
  std::shared_ptr<dungeon::WorldData> worldData;
  // Paths over the current floor's walk map, which exploring sets.
  dungeon::PathFinder pathFinder;

  // Sound: the music's choices, the directional ambience and the floor's
  // soundscape (game_sound.*).
  std::unique_ptr<GameMedia> gameMedia;
  std::unique_ptr<audio::Ambience> ambience;
  std::shared_ptr<audio::Soundscape> soundscape;

  // Flags.
  bool gameActive = false;  // a run is in progress
  bool gameEnded = false;   // the run has ended and its score is shown
  bool inputDisabled = false;
  bool exited = false;
  bool playingIntro = true;
  bool replayingIntro = false;
  bool inLoadMenu = false;
  // The shop being visited.
  std::shared_ptr<dungeon::Shop> currentShop;
  // The town square last made, with the town's record.
  std::shared_ptr<menus::TownSquare> townScreen;
  bool savedWhileAway = false;
  bool awayCountsAsCrash = false;

  // Configuration.
  saves::Preferences preferences;
  bool preferencesLoaded = false;
  std::string edition;
  bool testToolsEnabled = false;
  std::string version{GAME_VERSION};

  // Input and menus.
  input::InputState& input;
  std::unique_ptr<input::Keymap> keymap;
  std::unique_ptr<input::Actions> actions;
  menus::MenuDriver menuDriver;
  // The select handlers of the menus (made by buildMenuController).
  std::shared_ptr<menus::MenuController> menus;
  GameDialogs dialogs;
  MenuState menuState = MenuState::None;
  std::string lastTextEntered;
  TownEntered townEntered = TownEntered::None;
  // The step's dispatch, in order (tests may replace entries' operations).
  std::vector<DispatchEntry> dispatch;

  // Clocks.
  double busyUntil = 0;       // page milliseconds until which steps are held
  double broadcastTimer = 0;  // seconds since the last boss broadcast
  double runningDayTotal = 0;
  int32_t blockingDepth = 0;  // blocking flows running

  // Auto-travel over this game.
  std::unique_ptr<dungeon::TravelGame> travelGame;
  std::unique_ptr<dungeon::Traveller> traveller;

  // Seeds and bookkeeping.
  uint32_t pendingOublietteSeed = 0;
  std::string pendingOublietteDaily;
  uint32_t pendingVelmoundSeed = 0;
  std::string lastLeader;
  std::vector<std::string> lastActions;
  // Removes this game's listener from the spell tracker, which outlives it.
  std::function<void()> stopListeningToTracker;
  // Expires with the game (see alive_).
  std::weak_ptr<bool> aliveToken() const { return alive_; }

 private:
  void updateInner(double stepMs);
  void noticeNewLeader();
  core::Task<void> watch(core::Task<void> flow);
  core::Task<void> closeAfterCrash(std::string message);
  core::Task<void> runDialog(std::function<core::Task<void>(Game&)> dialog, bool preferencesScreen);

  std::unique_ptr<menus::MenuContext> menuContext_;
  // Expires with the game, so that a table entry that outlives it answers
  // nothing instead of reaching into a game that is gone.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
  bool crashing_ = false;
  // The music was unmuted for a replay of the intro, and is muted again
  // after it.
  bool unmutedForReplay_ = false;
};

}  // namespace game
