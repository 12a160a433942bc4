// Saving a run on the game: the manual save read back, saves that fail,
// the guard keys of the single-use rule, and the save made when the page
// is put away.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <stdexcept>
#include <string>

#include "actors/actor.h"
#include "actors/player.h"
#include "dungeon/floors.h"
#include "game/constants.h"
#include "game/game_saving.h"
#include "game/save_document.h"
#include "game_fixture.h"
#include "saves/key_value_store.h"
#include "saves/persisted_keys.h"
#include "saves/save_envelope.h"
#include "saves/status_flags.h"
#include "saves/store_keys.h"

namespace {

// A store that refuses some keys at once, as a full local storage does, and
// like the host's save folder takes the others at once and reports the ones
// it lost only when flushed.
class QueuedStore : public saves::KeyValueStore {
 public:
  QueuedStore(std::set<std::string> refused, std::set<std::string> lost)
      : refused_(std::move(refused)), lost_(std::move(lost)) {}
  std::optional<std::string> get(const std::string& key) override {
    auto it = values_.find(key);
    return it == values_.end() ? std::nullopt : std::optional<std::string>(it->second);
  }
  std::optional<std::string> getFrom(const std::string&, const std::string&) override { return std::nullopt; }
  void set(const std::string& key, const std::string& text) override {
    // Throws before anything is stored or queued, so a refused key keeps its earlier value and the
    // flush has nothing to report for it.
    if (refused_.count(key)) throw std::runtime_error("the storage is full");
    values_[key] = text;
    pending_.insert(key);
  }
  void remove(const std::string& key) override { values_.erase(key); }
  // Reports each lost key written since the last flush, then empties the queue so that one write
  // is not reported twice. The value stays in values_, so get still finds a lost key; the report
  // is the only sign of the loss.
  core::Task<void> flush() override {
    for (const auto& key : pending_)
      if (lost_.count(key)) saves::reportStoreWriteError(key, "the disk is full");
    pending_.clear();
    co_return;
  }

 private:
  std::set<std::string> refused_;
  std::set<std::string> lost_;
  std::set<std::string> pending_;
  std::map<std::string, std::string> values_;
};

const saves::SaveSlots kCampaign = saves::saveSlotsFor(GameMode::Campaign);

class SavingTest : public GameTest {
 protected:
  // started() has to come first, because beginRun writes into the game and its player.
  void SetUp() override {
    GameTest::SetUp();
    started();
    beginRun();
  }
  // A run under way, as a new campaign leaves it.
  void beginRun() {
    game->gameActive = true;
    game->gameEnded = false;
    game->player->gameID = "run-7";
    game->player->saveVersion = game::SAVE_VERSION;
    // Adds to the party rather than replacing it, so a test that begins a second run makes a new
    // player beforehand.
    game->player->hero.push_back(actors::defaultHuman());
    game->player->hero.back()->setFirstName("Wren");
    dungeon::setDungeonFloors({std::make_shared<dungeon::Dungeon>()});
  }
  // Steps the page until the flow settles (a run that ends goes back to the
  // title on the way); its failure fails the test.
  void settle(core::Task<void> task) {
    // The limit of 400 steps turns a flow that never finishes into a failed check instead of a
    // hang. The ASSERT leaves only this helper, so the calling test carries on after it.
    for (int i = 0; i < 400 && !task.done(); ++i) step();
    ASSERT_TRUE(task.done());
    task.result();
  }
  void save() { settle(game->doSave()); }
  static void refuseAutoSave() {
    // Replaces the whole store: what was saved earlier is not in the new one, and keys other than
    // the autosave slot are still accepted.
    saves::activateStore(std::make_unique<QueuedStore>(std::set<std::string>{kCampaign.autoSave},
                                                       std::set<std::string>{}));
  }
  void putAway() { settle(game->putAway()); }
};

TEST_F(SavingTest, AManualSaveIsWrittenAndReadsBackAsTheRun) {
  // Raised beforehand so that the check below proves that the save lowers it.
  saves::StatusFlags::setCrashed(true);
  save();
  EXPECT_EQ(heard(line("game.save.saving")), 1);
  EXPECT_EQ(heard(line("game.save.completed")), 1);
  EXPECT_FALSE(saves::StatusFlags::crashed());
  EXPECT_FALSE(game->player->quitGame);
  EXPECT_EQ(saves::retrieveKey("Guid"), "run-7");
  // No count was stored for this run, so it starts at 0, and the same value must travel inside the
  // save as loadID.
  EXPECT_EQ(saves::retrieveKey("LID"), "0");

  game::SaveDocument back;
  back.loadFile(game::saveEnvironment(*game), kCampaign.save, false);
  ASSERT_TRUE(back.isLoaded());
  EXPECT_EQ(back.thePlayer()->gameID, "run-7");
  EXPECT_EQ(back.thePlayer()->loadID, "0");
  ASSERT_EQ(back.thePlayer()->hero.size(), game->player->hero.size());
  EXPECT_EQ(back.thePlayer()->hero.back()->name(), game->player->hero.back()->name());
  EXPECT_EQ(back.run.world.floors.size(), 1u);
  EXPECT_FALSE(saves::saveExists(kCampaign.autoSave));
}

TEST_F(SavingTest, ASuspendOnlyRunEndsPlayOnceItsSaveIsWritten) {
  struct Case {
    bool hardMode;
    GameMode mode;
    const char* farewell;
    const char* guardKey;
  };
  // Either condition alone makes a run suspend-only: hard mode in the campaign, or the Oubliette
  // with hardMode false. Each has its own farewell, and the Oubliette keeps its own guard key and
  // slot.
  for (const Case& c : {Case{true, GameMode::Campaign, "game.save.hardModeExit", "Guid"},
                        Case{false, GameMode::Oubliette, "game.save.oublietteSuspend", "OublietteGuid"}}) {
    SCOPED_TRACE(c.farewell);
    said.clear();
    // The previous case ended its run, and heard() counts over everything said, so both the player
    // and the spoken lines start afresh here.
    game->createPlayer();
    game->player->hardMode = c.hardMode;
    game->player->mode = c.mode;
    beginRun();
    // Kept from before the save, since ending the run puts another player in game->player.
    const auto run = game->player;
    save();
    EXPECT_EQ(heard(line("game.save.completed")), 1);
    EXPECT_EQ(heard(line(c.farewell)), 1);
    // The run is over: the title holds a new player, and the saved run is
    // the one to resume.
    EXPECT_TRUE(game->gameEnded);
    EXPECT_FALSE(game->gameActive);
    EXPECT_NE(game->player, run);
    EXPECT_TRUE(saves::saveExists(saves::saveSlotsFor(c.mode).save));
    EXPECT_EQ(saves::retrieveKey(c.guardKey), "run-7");
  }
}

// Refused by the page at once (its quota) or lost by the host after it was
// queued: neither is spoken of as saved, nor ends a suspend-only run.
TEST_F(SavingTest, AFailedWriteIsNotReportedAsSaved) {
  for (bool queued : {false, true}) {
    SCOPED_TRACE(queued ? "lost in the flush" : "refused at once");
    std::set<std::string> slot{kCampaign.save};
    // The same slot is either refused or lost: refused makes set throw, while lost lets set
    // succeed and reports the error only in flush. A save that announced success before the flush
    // would pass the first case and fail the second.
    saves::activateStore(queued ? std::make_unique<QueuedStore>(std::set<std::string>{}, slot)
                                : std::make_unique<QueuedStore>(slot, std::set<std::string>{}));
    said.clear();
    saves::StatusFlags::setCrashed(true);
    // Hard mode makes a successful save end the run, so the missing farewell and the unset
    // quitGame show that a failed one stops before that point.
    game->player->hardMode = true;
    game->player->quitGame = false;
    save();
    EXPECT_EQ(heard(line("game.save.failed")), 1);
    EXPECT_EQ(heard(line("game.save.completed")), 0);
    EXPECT_EQ(heard(line("game.save.hardModeExit")), 0);
    EXPECT_FALSE(game->player->quitGame);
    EXPECT_TRUE(saves::StatusFlags::crashed());
  }
}

TEST_F(SavingTest, TheGuardKeysFollowTheSingleUseRule) {
  struct Case {
    const char* name;
    bool hardMode;
    const char* storedId;
    const char* storedCount;
    const char* loadId;  // null: the count does not read as a whole number
    const char* countAfter;
  };
  // The stored count survives only for a suspend-only run whose id matches: "3" stays "3", while
  // another run's id or an ordinary run resets it to "0". Only in the matching case must the count
  // parse, so "x3" is an error there but is simply overwritten for an ordinary run. A leading
  // space also fails, though a minus sign is accepted.
  const Case cases[] = {
      {"ordinary run, same id", false, "run-7", "3", "0", "0"},
      {"suspend-only, same id", true, "run-7", "3", "3", "3"},
      {"suspend-only, negative count", true, "run-7", "-2", "-2", "-2"},
      {"suspend-only, other run", true, "run-1", "3", "0", "0"},
      {"suspend-only, count not a number", true, "run-7", "x3", nullptr, "x3"},
      {"suspend-only, count with a space", true, "run-7", " 3", nullptr, " 3"},
      {"ordinary run, count not a number", false, "run-7", "x3", "0", "0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    game->player->hardMode = c.hardMode;
    // Cleared so that a loadID left by the previous case cannot satisfy the check.
    game->player->loadID = "";
    saves::persistKey("Guid", c.storedId);
    saves::persistKey("LID", c.storedCount);
    if (c.loadId) {
      game::setRegistryValues(*game);
      EXPECT_EQ(game->player->loadID, c.loadId);
    } else {
      try {
        game::setRegistryValues(*game);
        // Reached only when no exception came; without it a call that wrongly succeeded would go
        // unnoticed.
        ADD_FAILURE() << "no failure";
      } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Input string was not in a correct format.");
      }
    }
    // Checked for the failing cases too: the error must come before the count is written, leaving
    // "x3" as it was.
    EXPECT_EQ(saves::retrieveKey("LID"), c.countAfter);
    if (c.loadId) {
      EXPECT_EQ(saves::retrieveKey("Guid"), "run-7");
    }
  }
}

TEST_F(SavingTest, AnAutosaveResetsTheBattleCountAndClearsTheCrashOnlyWhenWritten) {
  // Any value but 0 would do; it makes the reset visible.
  game->player->battlesSinceLastAutoSave = 4;
  saves::StatusFlags::setCrashed(true);
  settle(game->gameContext().doAutoSave());
  EXPECT_EQ(game->player->battlesSinceLastAutoSave, 0);
  EXPECT_TRUE(saves::saveExists(kCampaign.autoSave));
  EXPECT_FALSE(saves::StatusFlags::crashed());

  refuseAutoSave();
  // The autosave above lowered the flag, so it is raised again to show that a refused write leaves
  // it alone.
  saves::StatusFlags::setCrashed(true);
  settle(game->doAutoSave());
  EXPECT_EQ(heard(line("game.save.autoSaveFailed")), 1);
  EXPECT_TRUE(saves::StatusFlags::crashed());
}

TEST_F(SavingTest, PuttingAwaySavesOnceUntilThePageComesBack) {
  // A closing window flushes right after the call: nothing may wait first.
  core::Task<void> away = game->putAway();
  // Checked before any step of the page, because settle would hide a task that needed one.
  EXPECT_TRUE(away.done());
  settle(std::move(away));
  EXPECT_TRUE(game->savedWhileAway);
  EXPECT_FALSE(game->awayCountsAsCrash);
  ASSERT_TRUE(saves::saveExists(kCampaign.autoSave));

  // With the first autosave removed, a second write would show up as the slot existing again.
  // savedWhileAway is still set, so putting the page away again writes nothing.
  saves::keyValueStore().remove(kCampaign.autoSave);
  putAway();
  EXPECT_FALSE(saves::saveExists(kCampaign.autoSave));

  // Coming back clears savedWhileAway, which lets the next departure save again.
  game->cameBack();
  EXPECT_FALSE(game->savedWhileAway);
  putAway();
  EXPECT_TRUE(saves::saveExists(kCampaign.autoSave));
}

TEST_F(SavingTest, ASuspendOnlyRunPutAwayCountsAsACrashUntilItComesBack) {
  game->player->mode = GameMode::Oubliette;
  putAway();
  EXPECT_TRUE(saves::saveExists(saves::saveSlotsFor(GameMode::Oubliette).autoSave));
  // A suspend-only autosave loads only while the crash flag is set, so leaving raises it;
  // otherwise a page that never came back could not resume from this save.
  EXPECT_TRUE(saves::StatusFlags::crashed());
  EXPECT_TRUE(game->awayCountsAsCrash);
  // The run is still in play, so the crash counted for the absence is taken back together with its
  // marker.
  game->cameBack();
  EXPECT_FALSE(saves::StatusFlags::crashed());
  EXPECT_FALSE(game->awayCountsAsCrash);
  EXPECT_FALSE(game->savedWhileAway);
}

TEST_F(SavingTest, NothingIsSavedAwayWhenTheRunCannotBeSavedOrTheWriteFails) {
  struct Case {
    const char* name;
    void (*set)(game::Game&);
  };
  const Case cases[] = {
      {"no run", [](game::Game& g) { g.gameActive = false; }},
      {"run ended", [](game::Game& g) { g.gameEnded = true; }},
      {"during a load", [](game::Game& g) { g.inLoadMenu = true; }},
      {"game exited", [](game::Game& g) { g.exited = true; }},
      {"every hero dead", [](game::Game& g) {
         for (auto& hero : g.player->hero) hero->dead = true;
       }},
      {"in a battle", [](game::Game& g) { g.battleActive.fill([] { return true; }); }},
  };
  // The untouched run can be saved, which shows that the refusals below come from each case's
  // change.
  EXPECT_TRUE(game::runCanBeSaved(*game));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // An empty slot at the start means that an autosave found afterwards could only come from this
    // putAway.
    saves::keyValueStore().remove(kCampaign.autoSave);
    started();
    game->gameActive = true;
    // Added before the case is applied: the case that kills every hero needs one to kill.
    game->player->hero.push_back(actors::defaultHuman());
    c.set(*game);
    EXPECT_FALSE(game::runCanBeSaved(*game));
    putAway();
    EXPECT_FALSE(game->savedWhileAway);
    EXPECT_FALSE(saves::saveExists(kCampaign.autoSave));
  }

  // This time the run itself can be saved and only the write is refused. savedWhileAway must stay
  // false, since a true value would keep the next departure from trying again.
  started();
  game->gameActive = true;
  game->player->hero.push_back(actors::defaultHuman());
  refuseAutoSave();
  putAway();
  EXPECT_FALSE(game->savedWhileAway);
  EXPECT_EQ(heard(line("game.save.autoSaveFailed")), 1);
}

}  // namespace
