// Loading a run into the game: a campaign read back whole, saves of other
// versions refused before anything is taken, and the single-use rule of
// suspend-only runs.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include "audio/music_player.h"
#include "actors/actor.h"
#include "actors/player.h"
#include "core/random.h"
#include "dungeon/floors.h"
#include "dungeon/world_data.h"
#include "dungeon/standard_floors.h"
#include "game/game_loading.h"
#include "game/game_runs.h"
#include "game_fixture.h"
#include "saves/json_store.h"
#include "saves/key_value_store.h"
#include "saves/persisted_keys.h"
#include "saves/save_envelope.h"
#include "saves/status_flags.h"
#include "saves/store_keys.h"

namespace {

// Builds a small run, saves and loads it through the game's own coroutines, and compares the
// spoken lines and the globals before and after. Between save and load a test changes the stored
// envelope, the guard keys or the player, so that one rule at a time decides the outcome. The
// tests work on shared state: the key-value store, the global floors and game->player. A case that
// needs a fresh start therefore goes through newRun or reopenPage. These slots name the campaign
// save that the tests read, spoil and look for.
const saves::SaveSlots kCampaign = saves::saveSlotsFor(GameMode::Campaign);

class LoadingTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    started();
    newRun();
  }
  // A small run on one generated floor, in play.
  void newRun() {
    auto hero = actors::defaultHuman();
    hero->setFirstName("Wren");
    game->player->hero = {hero};
    game->player->gameID = "run-7";
    // With 1 here the load answers "game.load.tooOld", so the run needs 2 to be loadable at all.
    game->player->saveVersion = 2;
    // The fixed seed gives the same floor on every call. The floors are set before enterDungeon,
    // which is handed floor 0 of them.
    core::withSeed(3, [] { dungeon::setDungeonFloors({dungeon::makeStandardFloor(0)}); });
    game->player->enterDungeon(dungeon::dungeonFloor(0));
    game->gameActive = true;
  }
  // Steps the game until the task is done, for at most 400 steps, so a stuck task fails instead of
  // hanging. result() comes last because it rethrows what the task threw. A failed ASSERT leaves
  // only this helper, and the calling test goes on.
  void finish(core::Task<void> task) {
    for (int i = 0; i < 400 && !task.done(); ++i) step();
    ASSERT_TRUE(task.done());
    task.result();
  }
  void save() { finish(game->doSave()); }
  void load() { finish(game::loadGame(*game)); }
  // Returns the packed run alone, without the rest of the envelope. A save must already lie under
  // the key, since the optional is dereferenced unchecked.
  static std::string storedGraph(const std::string& key) {
    return saves::readJson(key)->at("data").get<std::string>();
  }
  // The page closed and opened again: every global back to its start but
  // the stored values, and a new game.
  void reopenPage() {
    // Copied out before SetUp runs and put back after it. Only the campaign save is carried over,
    // not the guard keys.
    const std::string saved = *saves::keyValueStore().get(kCampaign.save);
    game.reset();
    input.dispose();
    said.clear();
    GameTest::SetUp();
    saves::keyValueStore().set(kCampaign.save, saved);
    started();
  }
};

TEST_F(LoadingTest, ACampaignRunSavedAndLoadedOnANewPageSavesTheSameText) {
  game->player->hero.clear();
  game->player->hero.push_back(actors::defaultHuman());
  game->player->hero[0]->setFirstName("Wren");
  core::withSeed(21, [&] { game::startNewGame(*game); });
  game->gameActive = true;
  // moveKey only asks for a move and the step after it carries it out, so each direction gets a
  // step of its own.
  for (Direction d : {Direction::East, Direction::East, Direction::South}) {
    game->moveKey(d);
    step();
  }
  save();
  // The text is kept for the last check: saving again after the load must give the same string, so
  // a field lost or altered on the way shows up without being listed here.
  const std::string first = storedGraph(kCampaign.save);
  const dungeon::Point where = game->player->position;

  reopenPage();
  EXPECT_FALSE(game->gameActive);
  load();
  EXPECT_EQ(heard(line("game.load.loading")), 1);
  EXPECT_EQ(heard(line("game.load.completed")), 1);
  EXPECT_EQ(audio::musicPlayer().current.value_or(""), "UpperDungeon");
  EXPECT_TRUE(game->gameActive);
  EXPECT_FALSE(game->gameEnded);
  // The hero and the wolf that startNewGame adds to the party.
  ASSERT_EQ(game->player->hero.size(), 2u);
  EXPECT_EQ(actors::getPlayer(), game->player);
  EXPECT_EQ(game->player->position, where);
  EXPECT_EQ(dungeon::gDungeon().size(), 25u);
  EXPECT_EQ(actors::Player::currentDungeon(), dungeon::dungeonFloor(game->player->floor()));
  // A campaign save stays to be loaded again.
  EXPECT_TRUE(saves::saveExists(kCampaign.save));

  save();
  EXPECT_EQ(storedGraph(kCampaign.save), first);
}

TEST_F(LoadingTest, ASaveOfAnotherVersionIsRefusedAndTheEndedRunStaysEnded) {
  struct Case {
    const char* name;
    // Runs after newRun and must leave a save in the slot. The party's version is changed before
    // saving, the envelope's format after it.
    std::function<void()> spoil;
    const char* line;
  };
  const Case cases[] = {
      {"party of save version 1",
       [&] {
         game->player->saveVersion = 1;
         save();
       },
       "game.load.tooOld"},
      {"envelope of format 6",
       [&] {
         save();
         auto envelope = *saves::readJson(kCampaign.save);
         // 6 lies above the formats the load accepts and 3, in the next case, below them, so the
         // two give different lines.
         envelope["format"] = 6;
         saves::writeJson(kCampaign.save, envelope);
       },
       "game.load.tooNew"},
      {"envelope of format 3",
       [&] {
         save();
         auto envelope = *saves::readJson(kCampaign.save);
         envelope["format"] = 3;
         saves::writeJson(kCampaign.save, envelope);
       },
       "game.load.tooOld"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Puts saveVersion back to 2 after the first case set it to 1; otherwise the format 6 case
    // would save a party that is itself too old.
    newRun();
    c.spoil();
    // A copy of the list, so the later comparison also notices floors that were replaced in the
    // global list.
    auto before = dungeon::gDungeon();
    auto player = game->player;
    // Set against what a completed load leaves behind, so the checks can tell that a refused one
    // keeps the run ended and switches the menu back on.
    game->gameEnded = true;
    game->activeMenu()->active = false;
    said.clear();
    load();
    EXPECT_EQ(heard(line(c.line)), 1);
    EXPECT_EQ(heard(line("game.load.loading")), 0);
    EXPECT_TRUE(game->gameEnded);
    EXPECT_EQ(game->player, player);
    EXPECT_EQ(dungeon::gDungeon(), before);
    EXPECT_TRUE(game->activeMenu()->active);
    EXPECT_FALSE(game->inLoadMenu);
  }
}

TEST_F(LoadingTest, NothingToLoadIsSaidAndABrokenSaveIsSpokenOf) {
  game->gameEnded = true;
  load();
  EXPECT_EQ(heard(line("game.load.noSaves")), 1);
  EXPECT_TRUE(game->gameEnded);

  save();
  auto envelope = *saves::readJson(kCampaign.save);
  // Only the data is replaced. The format stays acceptable, so the failure comes from reading the
  // graph and not from the version check.
  envelope["data"] = "not a packed graph";
  saves::writeJson(kCampaign.save, envelope);
  said.clear();
  load();
  // A broken save gives both lines, the error and the one for having nothing to load. The list was
  // cleared, so neither count includes the first load.
  EXPECT_EQ(heard(line("menus.load.error")), 1);
  EXPECT_EQ(heard(line("game.load.noSaves")), 1);
  EXPECT_TRUE(game->gameEnded);
}

TEST_F(LoadingTest, ASuspendOnlySaveLoadsOnceAndOnlyForItsOwnRun) {
  // Hard mode is what makes the run suspend-only, though it uses the same campaign slot.
  game->player->hardMode = true;
  save();
  ASSERT_TRUE(saves::saveExists(kCampaign.save));
  // The count is "0" after the save and "1" after the load.
  EXPECT_EQ(saves::retrieveKey("LID"), "0");
  load();
  EXPECT_EQ(heard(line("game.load.completed")), 1);
  EXPECT_EQ(saves::retrieveKey("LID"), "1");
  // Deleted once read: a second load finds nothing.
  EXPECT_FALSE(saves::saveExists(kCampaign.save));
  said.clear();
  load();
  EXPECT_EQ(heard(line("game.load.noSaves")), 1);

  // Saved again, then the guard keys changed behind it: the load fails
  // with the rule's own texts.
  struct Case {
    const char* id;
    const char* count;
    const char* error;
  };
  // newRun gives the id "run-7" and the save leaves the count at "0". The first case breaks only
  // the id, the second only the count, and the differing capitals in the texts show which check
  // refused the load.
  for (const Case& c : {Case{"run-1", "0", "Game load version mis-match."},
                        Case{"run-7", "4", "Game Load Version Mis-Match."}}) {
    newRun();
    game->player->hardMode = true;
    save();
    // Written after save(), so that these values are the ones the load meets.
    saves::persistKey("Guid", c.id);
    saves::persistKey("LID", c.count);
    // The task is kept here instead of going through load(), so that result() can throw inside the
    // try below.
    auto task = game::loadGame(*game);
    for (int i = 0; i < 400 && !task.done(); ++i) step();
    ASSERT_TRUE(task.done());
    try {
      task.result();
      ADD_FAILURE() << "loaded against " << c.id << "/" << c.count;
    } catch (const std::runtime_error& e) {
      EXPECT_EQ(std::string(e.what()), c.error);
    }
  }
}

TEST_F(LoadingTest, TheStoredWorldGivesTheRunItsFloors) {
  // Nothing stored: the game's world stays unloaded.
  game::loadWorld(*game);
  EXPECT_FALSE(game->worldData->loaded);
  // This copy keeps the floors alive after the global list is emptied, for the room count at the
  // end.
  auto floors = dungeon::gDungeon();
  game->worldData->dungeon = floors;
  game->worldData->date = core::Calendar::today();
  ASSERT_TRUE(game->worldData->save(saves::kWorldKey));
  // The global floors and the world object are both replaced by empty ones, so whatever is there
  // after loadWorld must have come from the store.
  dungeon::setDungeonFloors({});
  game->worldData = std::make_shared<dungeon::WorldData>();
  game::loadWorld(*game);
  EXPECT_TRUE(game->worldData->loaded);
  ASSERT_EQ(dungeon::gDungeon().size(), 1u);
  EXPECT_EQ(dungeon::gDungeon()[0]->rooms.size(), floors[0]->rooms.size());
}

}  // namespace
