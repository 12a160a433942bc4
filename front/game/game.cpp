/*
 * Builds the game, drives it step by step and closes it. The constructor fills the seams and loads
 * preferences and tables, initialize starts the sound and perhaps the intro, and update then
 * carries pauses, defeat, battle, exploring and input dispatch in a fixed order. Longer work runs
 * as coroutines begun through startFlow; their failures, like those of update, end in crash and
 * then exit. The flags inputDisabled, gameActive, gameEnded and exited are shared by these paths
 * and decide which of them may act.
 */
#include "game/game.h"
#include "game/world_wiring.h"
#include "game/encounter_handoff.h"
#include "game/branch_floors.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "actors/actor.h"
#include "actors/actor_deps.h"
#include "actors/actor_wiring.h"
#include "audio/ambience.h"
#include "audio/sound_engine.h"
#include "audio/soundscape.h"
#include "dungeon/floors.h"
#include "game/busy_delay.h"
#include "game/dialog_place.h"
#include "game/game_battle.h"
#include "game/exploration.h"
#include "game/game_media.h"
#include "game/game_saving.h"
#include "game/game_sound.h"
#include "game/game_runs.h"
#include "game/party_wiring.h"
#include "game/settings_screens_wiring.h"
#include "dungeon/world_data.h"
#include "dungeon/world_scores.h"
#include "dungeon/world_unlocks.h"
#include "game/engine_wiring.h"
#include "game/game_menus.h"
#include "game/menu_wiring.h"
#include "game/battle_item_wiring.h"
#include "game/game_travel.h"
#include "game/title_wiring.h"
#include "input/chord.h"
#include "items/item_deps.h"
#include "items/item_wiring.h"
#include "input/keymap_presets.h"
#include "input/pad_profile.h"
#include "menus/modal_stack.h"
#include "page/clock.h"
#include "page/console.h"
#include "page/document.h"
#include "page/host_traits.h"
#include "saves/edition.h"
#include "saves/host_flags.h"
#include "saves/status_flags.h"
#include "speech/speech_manager.h"
#include "text/text.h"

namespace game {
namespace {

// Rethrows the exception to learn its type, as an exception_ptr cannot be examined directly. A
// null pointer or an unlisted type falls through to the fixed text.
std::string messageOf(std::exception_ptr error) {
  try {
    if (error) std::rethrow_exception(error);
  } catch (const std::exception& e) {
    return e.what();
  } catch (const std::string& s) {
    return s;
  } catch (const char* s) {
    return s;
  } catch (...) {
  }
  return "unknown error";
}

std::string trimmed(std::string_view s) {
  const char* blank = " \t\r\n";
  size_t first = s.find_first_not_of(blank);
  if (first == std::string_view::npos) return {};
  size_t last = s.find_last_not_of(blank);
  // Both ends are included, hence the + 1: for a name of three letters with one blank on each
  // side, first is 1, last is 3 and the length is 3.
  return std::string(s.substr(first, last - first + 1));
}

}  // namespace

// The order carries dependencies: seams are filled before anything calls them, and preferences are
// loaded before the keymap that takes its preset and overrides from them.
Game::Game(input::InputState& in, GameOptions options) : input(in) {
  menuContext_ = menuContextOf(*this);
  travelGame = travelGameOf(*this);
  traveller = std::make_unique<dungeon::Traveller>(*travelGame);
  // Construction, in its order.
  engineWiring();
  // The actor module asks this game for its battle.
  std::weak_ptr<bool> alive = alive_;
  // The callback is stored outside the game and may outlive it. The weak pointer lets it answer
  // null then, instead of reading a destroyed object.
  actors::actorDeps().encounter.set(
      [this, alive]() -> combat::Encounter* { return alive.expired() ? nullptr : encounter.get(); });
  // Item names read the open menu (a weapon's name says what it is aimed at).
  items::itemDeps().activeMenu.set(
      [this, alive]() -> std::shared_ptr<menus::Menu> { return alive.expired() ? nullptr : activeMenu(); });
  wireGameTables();
  wireBattleSeams(*this);
  wireExploration(*this);
  wireSaving(*this);
  wireSound(*this);
  wireMenuController(*this);
  wireBattleAndItemMenus(*this);
  wireWorld(*this);
  wireEncounterHandOff(*this);
  wireBranchFloors(*this);
  wireRuns(*this);
  wireParty(*this);
  wireSettingsScreens(*this);
  wireTitleMenus(*this);

  unlockedList = dungeon::UnlockedList::fromStore();
  engineState().unlockedList = unlockedList;
  highScoreList = dungeon::HighScoreList::fromStore();
  worldData = std::make_shared<dungeon::WorldData>();
  // A seam that wireExploration fills, so this call must stay below the wiring.
  createPlayer();
  characterInCreation = actors::defaultHuman();
  edition = options.edition.value_or(std::string(saves::EDITION));
  // An explicit option wins; otherwise the tools are on only when the query parameter is exactly
  // 1.
  testToolsEnabled = options.testToolsEnabled.value_or(page::queryParameter("testing").value_or("") == "1");
  startSpokenLineLog();
  dialogs = options.dialogs.value_or(DEFAULT_DIALOGS);
  buildMenuController();

  // Preferences handed in through the options are moved out and used as they are; loadPreferences
  // is then not called.
  saves::LoadedPreferences loaded = options.preferences ? std::move(*options.preferences) : saves::loadPreferences();
  preferences = std::move(loaded.prefs);
  preferencesLoaded = loaded.loaded;

  input::KeymapOptions keys;
  keys.testing = DEBUG_BUILD;
  keys.preset = input::findKeymapPreset(preferences.keymapPreset());
  keys.overrides = preferences.keymapOverrides();
  keymap = std::make_unique<input::Keymap>(input::defaultKeymapFile(speech::speechManager().directPlay()),
                                           std::move(keys));
  input::setPadProfiles(preferences.padProfiles());
  actions = std::make_unique<input::Actions>(input, *keymap);
  input::Keymap* k = keymap.get();
  // The lambda keeps a raw pointer to the keymap. The destructor therefore clears boundKeys, and a
  // keymap put in place of this one would have to be bound again.
  input.boundKeys = [k]() -> const input::KeySet& { return k->boundKeys(); };

  buildGameMedia();
  takeSharedEncounter();
  listenToSpellTracker();
  actors::loadActorTables();
  items::loadItemTables();
  publishDialogPlace();
  dispatch = defaultDispatch();
}

// This body runs before the members are destroyed, so both callbacks are detached while the keymap
// still exists. The tracker's stop function may be empty and is tested first.
Game::~Game() {
  input.boundKeys = nullptr;
  if (stopListeningToTracker) stopListeningToTracker();
}

void Game::initialize() {
  startAmbience(preferences.doors(), preferences.northWind(), preferences.southWind(), preferences.eastWind(),
                preferences.westWind());
  loadGraves();
  setPreferencesValues();
  buildGameMedia();
  setUpperDungeonTheme();
  // The intro plays once per installation, and only with music on; without
  // it the first step ends the intro at once.
  if (!preferences.backgroundMusicOff() && !saves::StatusFlags::introHeard()) {
    // Marked before the track starts, so an intro that is cut short still counts as heard.
    saves::StatusFlags::setIntroHeard(true);
    playIntroTrack();
  }
}

// Copies the preferences into the speech settings and hands the rest to text and audio. Changing a
// preference alone does not alter the speech settings, which is why setSpeakMode writes both.
void Game::setPreferencesValues() {
  speech::SpeechSettings& s = speech::speechManager().settings;
  s.mode = speech::speechModeFromName(preferences.speakMode());
  s.rate = preferences.synthRate();
  s.pitch = preferences.synthPitch();
  s.volume = preferences.synthVolume();
  s.voiceName = preferences.selectedVoice();
  s.screenReaderWait = preferences.screenReaderWait();
  text::setLanguage(preferences.language());
  audio::soundEngine().setGlobalVolume(preferences.sounds());
  setMusicVolume(preferences.backgroundMusic(), preferences.backgroundMusicOff());
  setLoopVolumes(preferences.doors(), preferences.northWind(), preferences.southWind(), preferences.eastWind(),
                 preferences.westWind());
}

void Game::say(std::string_view key, const text::Params& params, bool interrupt) {
  speech::SpeakOptions options;
  options.interrupt = interrupt;
  speech::speechManager().speak(text::text(key, params), options);
}

bool Game::pressed(std::string_view action) const { return actions->pressed(action); }
bool Game::repeat(std::string_view action) const { return actions->repeat(action); }

// Does nothing once the game has exited or a crash is being announced. Exceptions thrown within
// the step are caught here; those of started flows are caught in watch.
void Game::update(double stepMs) {
  if (exited || crashing_) return;
  try {
    updateInner(stepMs);
  } catch (...) {
    crash(std::current_exception());
  }
}

void Game::updateInner(double stepMs) {
  // 1. The intro ends when its track does.
  if (playingIntro && !musicPlaying()) {
    endIntro();
    return;
  }
  // 2. The busy gate: a requested pause extends the hold from its current
  // end; while it holds, or a blocking line is spoken, nothing below runs
  // and this step's presses are lost.
  double now = page::now();
  double pause = takeBusyDelay();
  // With now at 1000, a pause of 300 moves a hold ending at 1500 to 1800, while a hold that ended
  // at 400 is ignored and the result is 1300.
  if (pause > 0) busyUntil = std::max(busyUntil, now) + pause;
  if (now < busyUntil || speech::speechManager().blockingBusy()) return;
  // 3. Defeat, only during a run (a title screen has no party to lose).
  if (gameActive && !gameEnded && partyDefeated()) {
    markEncounterInactive();
    say("game.defeat.defeated");
    startFlow(endGame());
  }
  // 4. The battle runs on game time.
  double seconds = stepMs / 1000;
  // Time is added only on steps that pass the busy gate, so the battle and the broadcasts stand
  // still during a pause.
  broadcastTimer += seconds;
  advanceEncounter(seconds);
  // 5.
  noticeNewLeader();
  // 6. Exploring, outside the town.
  if (gameActive && !inTown()) {
    bossBroadcasts();
    battleMenuHandOff();
    // Settles the last move before the traveller runs, since moveParty refuses a new move while
    // position and lastPosition differ.
    arrival();
    traveller->update(stepMs);
    if (!inputDisabled) ambientSounds();
    if (inOubliette() && !battleActive() && !menuOpen() && !inputDisabled && !traveller->active()) oublietteOffers();
  }
  // 7.
  runDispatch(*this, dispatch);
}

// Remembers the leader as run id, colon, leader id. Going from g1:a to g1:b is a change within one
// run and can be announced; g1:a to g2:b, or a start from an empty string, is only recorded.
void Game::noticeNewLeader() {
  std::optional<LeaderInfo> l = leader();
  if (!l) return;
  std::string seen = l->gameId + ":" + l->leaderId;
  if (seen == lastLeader) return;
  // The first leader of a run (or of a run just loaded) is not announced.
  bool sameRun = lastLeader.rfind(l->gameId + ":", 0) == 0;
  lastLeader = seen;
  if (sameRun && l->fightsAlone) say("explore.newLeader", {{"name", trimmed(l->name)}});
}

// During a battle, or once the game has ended, this only logs. Otherwise the death that leaves no
// hero standing starts the ending.
void Game::spellTracker_ActorDiedFromCondition(const std::string& hostName, const std::string& conditionName) {
  page::consoleLog("Dead actor from condition: " + hostName + " " + conditionName);
  if (everyHeroDefeated() && !battleActive() && !gameEnded) {
    say("game.defeat.endingGame");
    startFlow(endGame());
  }
}

// Serves both the first intro, which leads on to start, and a replay, which returns to the title
// track and the menu already there.
void Game::endIntro() {
  playingIntro = false;
  if (!replayingIntro) {
    start();
    return;
  }
  replayingIntro = false;
  playTitleTrack();
  markMenuChanged();
  // Mutes again only if replayIntroduction lifted the mute, so music that was audible before the
  // replay stays audible.
  if (unmutedForReplay_) {
    unmutedForReplay_ = false;
    setMusicMuted(true);
    refreshMusicVolume();
  }
}

void Game::start() {
  playTitleTrack();
  say("game.welcome", {{"title", std::string(saves::editionTitle(edition))}, {"version", version}});
  // VoiceOver keeps some keys for itself: say which, and how to skip.
  if (page::hostTraits().screenReaderIsVoiceOver && saves::screenReaderAtStart()) {
    say("game.voiceOverKeys");
    const auto& skip = keymap->chords("speech.skip");
    // With no chord bound to skipping there is nothing to name, so the hint is left out.
    if (speech::speechManager().directPlay() && !skip.empty())
      say("game.voiceOverSkip", {{"keys", input::describeChords(skip, input::ChordForm::Spoken)}});
  }
  openMainMenu();
}

void Game::replayIntroduction() {
  speech::speechManager().cancel();
  // Tells endIntro to skip start, which would speak the welcome and open the main menu a second
  // time.
  replayingIntro = true;
  playingIntro = true;
  playIntroTrack();
  if (musicMuted()) {
    setMusicMuted(false);
    refreshMusicVolume();
    unmutedForReplay_ = true;
  }
}

bool Game::inputOk() { return !inputDisabled && !menus::modalOpen() && !gameEnded; }

// The driver and the engine state must hold the same menu, so both are set together. The driver
// takes a copy first, because the second assignment moves the pointer away.
void Game::setActiveMenu(std::shared_ptr<menus::Menu> menu) {
  menuDriver.active = menu;
  engineState().activeMenu = std::move(menu);
}

// The mode is applied before the closing line, so the confirmation is spoken in the mode it names.
// Both preferences must be set before the save.
void Game::setSpeakMode(std::string_view mode) {
  speech::speechManager().settings.mode = speech::speechModeFromName(mode);
  preferences.set("speakMode", std::string(mode));
  preferences.set("speakModeChosen", true);
  saves::savePreferences(preferences);
  refreshSpeechItem();
  say(mode == saves::kSpeakSynth ? "game.speech.modeSynth" : "game.speech.modeScreenReader", {}, true);
}

// Relabels the speech item in place on an active main or options menu and leaves other menus
// alone. It needs a menu object in the driver, even if an inactive one.
void Game::refreshSpeechItem() {
  menus::Menu& menu = *menuDriver.active;
  if (!menu.active) return;
  int32_t id;
  if (menu.type == MenuType::Main) {
    id = MAIN_MENU_SPEECH_ITEM;
  } else if (menu.type == MenuType::Options) {
    id = OPTIONS_SPEECH_ITEM;
  } else {
    return;
  }
  bool synth = speech::speechManager().settings.mode == speech::SpeechMode::Synth;
  std::string output = text::text(synth ? "prefs.speech.engines.synth" : "prefs.speech.engines.screenReader");
  std::string label = text::text(speech::speechManager().directPlay() ? "game.speech.current" : "game.speech.item",
                                 {{"output", output}});
  for (menus::MenuItem& item : menu.items)
    if (item.id == id) item.name = label;
}

// The dialog is taken by value so that it lives in the coroutine's own frame across the wait.
core::Task<void> Game::runDialog(std::function<core::Task<void>(Game&)> dialog, bool preferencesScreen) {
  // Keeps the game alive while the coroutine is suspended. Unlike shared_from_this, lock gives
  // null instead of throwing when no shared pointer owns the game.
  auto keep = weak_from_this().lock();
  inputDisabled = true;
  if (dialog) co_await dialog(*this);
  if (preferencesScreen) {
    refreshSpeechItem();
    resumeMusic();
  }
  markMenuChanged();
  inputDisabled = false;
}

core::Task<void> Game::doPreferences() { return runDialog(dialogs.doPreferences, true); }
core::Task<void> Game::doChangeKeys() { return runDialog(dialogs.doChangeKeys, false); }
core::Task<void> Game::doKeyList() { return runDialog(dialogs.doKeyList, false); }

// Blocking flows may overlap: with two running the depth is 2, the first to end lowers it to 1 and
// input stays disabled until it reaches 0. A failure is stored and handled after the catch, so the
// depth is lowered on that path too.
core::Task<void> Game::runBlocking(std::function<core::Task<void>()> flow) {
  auto keep = weak_from_this().lock();
  blockingDepth += 1;
  inputDisabled = true;
  std::exception_ptr failure;
  try {
    co_await flow();
  } catch (...) {
    failure = std::current_exception();
  }
  if (failure) crash(failure);
  blockingDepth -= 1;
  // Whatever else disabled the input meanwhile, the last flow enables it.
  if (blockingDepth == 0) inputDisabled = false;
}

// The outermost frame of a started flow. A detached task has no caller to receive its exception,
// so it is turned into a crash here.
core::Task<void> Game::watch(core::Task<void> flow) {
  auto keep = weak_from_this().lock();
  std::exception_ptr failure;
  try {
    co_await flow;
  } catch (...) {
    failure = std::current_exception();
  }
  if (failure) crash(failure);
}

void Game::startFlow(core::Task<void> flow) { core::detach(watch(std::move(flow))); }

void Game::crash(std::exception_ptr error) { crash(messageOf(error)); }

void Game::crash(const std::string& message) {
  // Once: a fault that recurs on every step must not crash sixty times a
  // second while the closing line is spoken.
  if (exited || crashing_) return;
  crashing_ = true;
  page::consoleError(std::string(saves::editionTitle(edition)) + " crashed: " + message);
  crashLog(message, std::string(GAME_VERSION), edition);
  // The log and this flag are written before the closing lines, which take time to speak, so they
  // are in place even if the program ends meanwhile.
  saves::StatusFlags::setCrashed(true);
  core::detach(closeAfterCrash(message));
}

// The message is taken by value because crash returns, and its string may be gone, while this is
// still waiting for speech.
core::Task<void> Game::closeAfterCrash(std::string message) {
  auto keep = weak_from_this().lock();
  try {
    say("game.crash.error", {{"message", message}});
    co_await speech::speechManager().speakAndWait(text::text("game.crash.closing"));
  } catch (...) {
    // Closing goes on without the lines.
  }
  exit();
}

void Game::exit() {
  if (exited) return;
  // Set before the callback, so a call to exit from within onExit returns at once.
  exited = true;
  gameActive = false;
  stopSounds();
  if (onExit) onExit();
}

GameContext Game::gameContext() { return GameContext(*this); }

std::shared_ptr<combat::Encounter> GameContext::encounter() const { return game_->encounter; }
// Null is ignored, so the encounter can be replaced through here but not cleared.
void GameContext::setEncounter(std::shared_ptr<combat::Encounter> encounter) const {
  if (encounter) game_->encounter = std::move(encounter);
}
std::shared_ptr<menus::Menu> GameContext::activeMenu() const { return game_->activeMenu(); }
std::shared_ptr<dungeon::Dungeon> GameContext::dungeon(int32_t floorIndex) const {
  return dungeon::dungeonFloor(floorIndex);
}
dungeon::PathFinder& GameContext::pathFinder() const { return game_->pathFinder; }
void GameContext::setActiveMenu(std::shared_ptr<menus::Menu> menu) const { game_->setActiveMenu(std::move(menu)); }
double GameContext::autoSaveRate() const { return game_->preferences.autoSaveRate(); }
core::Task<void> GameContext::doAutoSave() const { return game_->doAutoSave(); }
// Starts the ending as a watched flow and does not wait for it, unlike doAutoSave, which hands its
// task to the caller.
void GameContext::endGame() const { game_->startFlow(game_->endGame()); }
void GameContext::doTownMenu() const { game_->doTownMenu(); }
void GameContext::speakCancel() const { speech::speechManager().cancel(); }

}  // namespace game
