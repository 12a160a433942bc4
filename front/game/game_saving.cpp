#include "game/game_saving.h"

#include <charconv>
#include <cstdint>
#include <stdexcept>

#include "actors/actor.h"
#include "actors/player.h"
#include "dungeon/floors.h"
#include "game/game.h"
#include "saves/key_value_store.h"
#include "saves/persisted_keys.h"
#include "saves/status_flags.h"
#include "saves/store_keys.h"

namespace game {

std::optional<int64_t> wholeNumber(const std::string& text) {
  int64_t value = 0;
  const char* end = text.data() + text.size();
  auto [at, error] = std::from_chars(text.data(), end, value);
  if (text.empty() || error != std::errc() || at != end) return std::nullopt;
  return value;
}

namespace {

std::string manualSaveKey(Game& g) { return saves::saveSlotsFor(g.player->mode).save; }

// The autosave written now, before anything waits, so that a page being
// closed has every write queued. True when the document was written.
bool writeAutoSave(Game& g) {
  if (!g.player) return false;
  g.player->battlesSinceLastAutoSave = 0;
  setRegistryValues(g);
  auto doc = SaveDocument::create(g.player, dungeon::gDungeon(), true, saveEnvironment(g));
  if (!doc->written) {
    g.say("game.save.autoSaveFailed");
    return false;
  }
  return true;
}

core::Task<void> doSave(Game& g) {
  if (!g.player) co_return;
  g.say("game.save.saving");
  setRegistryValues(g);
  const std::string key = manualSaveKey(g);
  const int32_t errorsBefore = saves::storeWriteErrorsFor(key);
  bool written = SaveDocument::create(g.player, dungeon::gDungeon(), false, saveEnvironment(g))->written;
  // The host takes a write when it is queued; only its flush tells whether
  // the file landed, and a suspend-only run must not end on a lost save.
  if (written) {
    co_await saves::flushStore();
    written = saves::storeWriteErrorsFor(key) == errorsBefore;
  }
  if (!written) {
    g.say("game.save.failed");
    co_return;
  }
  g.say("game.save.completed");
  saves::StatusFlags::setCrashed(false);
  if (!g.player->suspendOnlySaves()) co_return;
  g.say(g.player->hardMode ? "game.save.hardModeExit" : "game.save.oublietteSuspend");
  g.player->quitGame = true;
  co_await g.endGame();
}

core::Task<void> doAutoSave(Game& g) {
  if (writeAutoSave(g)) saves::StatusFlags::setCrashed(false);
  co_return;
}

// Nothing here waits: every write is queued when this returns.
core::Task<void> putAway(Game& g) {
  if (g.savedWhileAway || !runCanBeSaved(g)) co_return;
  if (!writeAutoSave(g)) co_return;
  g.savedWhileAway = true;
  // A suspend-only run whose page never comes back is resumed from this
  // autosave, which the load list offers only after a crash.
  if (g.player->suspendOnlySaves()) {
    saves::StatusFlags::setCrashed(true);
    g.awayCountsAsCrash = true;
  } else {
    saves::StatusFlags::setCrashed(false);
  }
}

void cameBack(Game& g) {
  g.savedWhileAway = false;
  if (!g.awayCountsAsCrash) return;
  g.awayCountsAsCrash = false;
  saves::StatusFlags::setCrashed(false);
}

}  // namespace

GuardKeys guardKeysFor(GameMode mode) {
  switch (mode) {
    case GameMode::Oubliette:
      return {"OublietteGuid", "OublietteLID"};
    case GameMode::Velmound:
      return {"VelmoundGuid", "VelmoundLID"};
    default:
      return {"Guid", "LID"};
  }
}

bool runCanBeSaved(Game& g) {
  if (!g.gameActive || g.gameEnded || g.exited || g.inLoadMenu || g.battleActive() || !g.player) return false;
  for (const auto& hero : g.player->hero)
    if (hero && !hero->dead) return true;
  return false;
}

void setRegistryValues(Game& g) {
  if (!g.player) return;
  actors::Player& p = *g.player;
  const GuardKeys keys = guardKeysFor(p.mode);
  // A suspend-only run keeps its load count while the stored id is its own.
  if (!p.suspendOnlySaves() || saves::retrieveKey(keys.gameId) != p.gameID) {
    saves::persistKey(keys.gameId, p.gameID);
    saves::persistKey(keys.loadCount, "0");
  }
  std::optional<int64_t> count = wholeNumber(saves::retrieveKey(keys.loadCount));
  if (!count) throw std::runtime_error("Input string was not in a correct format.");
  p.loadID = std::to_string(*count);
  saves::persistKey(keys.gameId, p.gameID);
}

SaveEnvironment saveEnvironment(Game& g) {
  SaveEnvironment env;
  env.slot = g.player ? manualSaveKey(g) : std::string();
  env.version = std::string(GAME_VERSION);
  env.inTown = g.inTown();
  return env;
}

void wireSaving(Game& g) {
  g.doSave.fill([&g] { return doSave(g); });
  g.doAutoSave.fill([&g] { return doAutoSave(g); });
  g.putAway.fill([&g] { return putAway(g); });
  g.cameBack.fill([&g] { cameBack(g); });
}

}  // namespace game
