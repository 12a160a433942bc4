/*
 * Puts a saved run back into the game along one path: an entry is chosen and its file is read into
 * a document, then a refused one is answered with a spoken line and the menu switched back on,
 * while an accepted one replaces the player, floor, battle and music state. After that the guard
 * keys of a suspend-only run are checked, its save is deleted, and the town is opened if the run
 * was in it. The inLoadMenu flag covers just the reading. The campaign world is loaded apart from
 * this.
 */
#include "game/game_loading.h"

#include <algorithm>
#include <array>
#include <memory>
#include <stdexcept>
#include <string>

#include "actors/actor.h"
#include "actors/monster_template.h"
#include "actors/player.h"
#include "actors/race.h"
#include "audio/sound_engine.h"
#include "combat/encounter.h"
#include "dungeon/dungeon.h"
#include "dungeon/floors.h"
#include "dungeon/world_data.h"
#include "game/constants.h"
#include "game/exploration.h"
#include "game/game.h"
#include "game/game_music.h"
#include "game/game_runs.h"
#include "game/game_saving.h"
#include "game/save_document.h"
#include "menus/menu.h"
#include "saves/persisted_keys.h"
#include "saves/save_envelope.h"
#include "saves/status_flags.h"
#include "saves/store_keys.h"
#include "speech/speech_manager.h"
#include "text/text.h"

namespace game {
namespace {

constexpr double HERO_DEATH_THRESHOLD = 0.6;

void reactivateMenu(Game& g) {
  g.activeMenu()->active = true;
  g.markMenuChanged();
}

// A hero without a race or a known template counts as not using things, and so keeps its threshold
// on loading.
bool usesThings(const actors::Actor& hero) {
  if (!hero.race) return false;
  auto tmpl = actors::monsterTemplate(hero.race->monsterType());
  return tmpl && tmpl->usesThings;
}

// Marks a load under way for as long as it reads, so that no save is made
// and no second load starts meanwhile.
struct LoadUnderWay {
  explicit LoadUnderWay(Game& game) : g(game) { g.inLoadMenu = true; }
  ~LoadUnderWay() { g.inLoadMenu = false; }
  Game& g;
};

// The read run put into the game, in its order.
void takeRun(Game& g, SaveDocument& doc) {
  resetParameters(g);
  audio::soundEngine().play("MainMenuSelect");
  g.say("game.load.loading");
  // Has to come before the new encounter is made, because it marks whichever battle the game
  // holds.
  g.markEncounterInactive();
  g.encounter = std::make_shared<combat::Encounter>();
  g.player = doc.thePlayer();
  actors::Player::players() = {g.player};
  actors::Player& p = *g.player;

  const auto& floors = dungeon::gDungeon();
  actors::Player::currentDungeon() = dungeon::dungeonFloor(p.floor());
  g.stockFloorLoot(p.floor());
  p.realignStairCells(floors);
  // Caps the threshold without ever raising it: 0.8 becomes 0.6, while 0.5 stays.
  for (const auto& hero : p.hero)
    if (hero && usesThings(*hero)) hero->threshold = std::min(hero->threshold, HERO_DEATH_THRESHOLD);

  g.activeMenu()->active = false;
  g.gameActive = true;
  if (auto floor = dungeon::dungeonFloor(p.floor())) g.pathFinder = dungeon::PathFinder(floor->walkmap);
  g.setMajorEncounterDistances();
  g.setUpperDungeonTheme();
  // The loaded branch's theme is not taken back yet: the upper dungeon's plays.
  runLoadedMusic(g, std::nullopt);
}

core::Task<void> readAndTake(Game& g, const saves::SaveEntry& entry) {
  if (g.inLoadMenu) co_return;
  auto doc = std::make_shared<SaveDocument>();
  {
    // The inner block ends the guard before a line is spoken or the run is taken, and the flag is
    // cleared even when loadFile throws.
    LoadUnderWay busy(g);
    SaveEnvironment env;
    env.slot = saves::saveSlotsFor(entry.mode).save;
    env.version = std::string(GAME_VERSION);
    env.inTown = g.inTown();
    doc->loadFile(env, entry.file, entry.autoSave);
  }
  if (!doc->loaded && !doc->outdated && !doc->newer) {
    g.say("game.load.noSaves");
    reactivateMenu(g);
    co_return;
  }
  if (doc->newer || doc->outdated) {
    co_await speech::speechManager().speakAndWait(text::text(doc->newer ? "game.load.tooNew" : "game.load.tooOld"));
    reactivateMenu(g);
    co_return;
  }
  // Only a run read whole and accepted ends the one that was over: a
  // refused load from the score leaves that run ended.
  g.gameEnded = false;
  takeRun(g, *doc);
  // Reads g.player, so it must follow takeRun; it also comes before the delete, so a mismatch
  // throws with the save file still there.
  loadH(g, doc->run.isAutoSave);
  g.say("game.load.completed");
  if (g.player->suspendOnlySaves() && saves::saveExists(entry.file)) saves::deleteSave(entry.file);
  g.setInTown(doc->run.inTown);
  setAmbienceLevel(g);
  if (doc->run.inTown && !g.inOubliette()) {
    g.townEntered = g.player->floor() == TOWN_FLOOR ? TownEntered::FromBelow : TownEntered::FromAbove;
    g.openTown(g.townEntered);
  }
}

}  // namespace

void loadH(Game& g, bool isAutoSave) {
  if (!g.player || !g.player->suspendOnlySaves()) return;
  const actors::Player& p = *g.player;
  const GuardKeys keys = guardKeysFor(p.mode);
  if (saves::retrieveKey(keys.gameId) != p.gameID) throw std::runtime_error("Game load version mis-match.");
  std::optional<int64_t> count = wholeNumber(saves::retrieveKey(keys.loadCount));
  if (!count) throw std::runtime_error("Input string was not in a correct format.");
  // With a stored count of 3, a save whose loadID is 3 passes and the count becomes 4, so the same
  // file fails next time. An autosave skips this comparison but still needs the matching run id
  // and a readable count.
  if (wholeNumber(p.loadID) != count && !isAutoSave) throw std::runtime_error("Game Load Version Mis-Match.");
  saves::persistKey(keys.loadCount, std::to_string(*count + 1));
}

core::Task<void> loadGame(Game& g, GameMode mode) {
  // Checked before listing as well, so a second request during a load does not speak of missing
  // saves.
  if (g.inLoadMenu) co_return;
  const std::array<GameMode, 1> modes = {mode};
  std::vector<saves::SaveEntry> listed = saves::listSaves(modes, saves::StatusFlags::crashed());
  if (listed.empty()) {
    g.say("game.load.noSaves");
    reactivateMenu(g);
    co_return;
  }
  co_await readAndTake(g, listed.front());
}

// The entry is held by reference and must live until the task finishes.
core::Task<void> loadGame(Game& g, const saves::SaveEntry& entry) { co_await readAndTake(g, entry); }

void loadWorld(Game& g) {
  if (!g.worldData) g.worldData = std::make_shared<dungeon::WorldData>();
  g.worldData->load(saves::kWorldKey);
  // A world that did not load leaves the current floors and population as they were.
  if (!g.worldData->loaded) return;
  dungeon::setDungeonFloors(g.worldData->dungeon);
  dungeon::WorldPopulation::population() = g.worldData->worldActors;
}

}  // namespace game
