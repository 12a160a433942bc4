// The records that outlive runs: the unlock list, the high scores and the
// world file, read all or nothing from the store.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "content/calendar.h"
#include "dungeon/dungeon.h"
#include "dungeon/world_data.h"
#include "dungeon/world_scores.h"
#include "dungeon/world_unlocks.h"
#include "game/engine_wiring.h"
#include "saves/json_store.h"
#include "saves/key_value_store.h"
#include "saves/store_keys.h"
#include "speech/speech_manager.h"
#include "support/sim_page.h"
#include "text/text.h"

namespace {

using Json = nlohmann::ordered_json;

// The type decides how unlockedObject is read: the tests find this card's 9 among the races and
// the alchemist card's 12, of type 1, among the jobs.
const Json kGoblinCard = {{"unlocked", true}, {"name", "Goblin card"}, {"description", "A goblin."},
                          {"id", 1},          {"type", 2},             {"unlockedObject", 9}};
// It has no name and no description, so loading must accept a card without them.
const Json kAlchemistCard = {{"unlocked", true}, {"id", 6}, {"type", 1}, {"unlockedObject", 12}};

// Everything spoken during a test collects in said, so a test can tell a silent failure from an
// announced one. The high score and world tests also count on starting with no valid record in the
// store.
class WorldRecordsTest : public SimPageTest {
 protected:
  void SetUp() override {
    SimPageTest::SetUp();
    speech::speechManager().onSpeak([this](const std::string& line) { said.push_back(line); });
  }
  std::vector<std::string> said;
};

TEST_F(WorldRecordsTest, TheUnlockListReadsItsRecordAndABareListAlike) {
  // The inner braces of items become a JSON array, because the library makes an object only from
  // pairs that start with a string and these elements are whole cards.
  for (const Json& stored : {Json{{"schema", 1}, {"items", {kGoblinCard, kAlchemistCard}}},
                             Json::array({kGoblinCard, kAlchemistCard})}) {
    ASSERT_TRUE(saves::writeJson(saves::kGlobalKey, stored));
    auto list = dungeon::UnlockedList::fromStore();
    ASSERT_TRUE(list->loaded) << stored.dump();
    ASSERT_EQ(list->length(), 2u);
    EXPECT_EQ(list->items[0]->name, "Goblin card");
    // Cards are looked up by id: 6 is the alchemist card's id, while 2 is only the goblin card's
    // type and must not match.
    EXPECT_TRUE(list->isUnlocked(6));
    EXPECT_FALSE(list->isUnlocked(2));
    EXPECT_TRUE(list->containsRace(9));
    EXPECT_TRUE(list->containsJob(static_cast<JobType>(12)));
    // A job number is not a race number.
    EXPECT_FALSE(list->containsRace(12));
  }
  // Saved, it is the record with its schema, and reads back the same.
  auto list = dungeon::UnlockedList::fromStore();
  // The last pass of the loop left the bare list in the store, so this list was read from that
  // form and saving it is what turns it into the record with a schema.
  ASSERT_TRUE(list->save());
  EXPECT_EQ(saves::readJson(saves::kGlobalKey)->at("schema"), 1);
  auto again = dungeon::UnlockedList::fromStore();
  EXPECT_EQ(again->length(), 2u);
}

TEST_F(WorldRecordsTest, ABrokenStoredRecordIsTakenAsNothingAndStaysStored) {
  // One bad card refuses the whole list: the third case opens with the valid goblin card, yet the
  // length must still be 0. The id 1.5 needs a check of its own, since a plain conversion to an
  // integer in the JSON library would cut it to 1 without failing.
  const std::vector<Json> broken = {
      Json("cards"),
      Json{{"schema", 1}, {"items", "none"}},
      Json::array({kGoblinCard, Json{{"id", "six"}}}),
      Json::array({Json{{"type", 77}}}),
      Json::array({Json{{"id", 1.5}}}),
  };
  for (const Json& stored : broken) {
    ASSERT_TRUE(saves::writeJson(saves::kGlobalKey, stored));
    auto list = dungeon::UnlockedList::fromStore();
    EXPECT_FALSE(list->loaded) << stored.dump();
    EXPECT_EQ(list->length(), 0u) << stored.dump();
    // A refused read must not write back its empty list, or the player's stored record would be
    // lost.
    EXPECT_EQ(*saves::readJson(saves::kGlobalKey), stored);

    // High scores are stored as a bare array, so the array cases get past a check of the outer
    // shape and have to be refused for their entries.
    ASSERT_TRUE(saves::writeJson(saves::kHighScoresKey, stored));
    auto scores = dungeon::HighScoreList::fromStore();
    EXPECT_FALSE(scores->loaded) << stored.dump();
    EXPECT_EQ(scores->length(), 0u);
  }
  // The last broken value is still stored, so a second read refuses it again; the first one
  // repaired nothing.
  EXPECT_FALSE(dungeon::UnlockedList::fromStore()->loaded);
}

TEST_F(WorldRecordsTest, HighScoresSurviveTheStore) {
  // An empty store gives a list that is not loaded, never a null pointer, so callers test the
  // flag.
  EXPECT_FALSE(dungeon::HighScoreList::fromStore()->loaded);
  dungeon::HighScoreList list;
  auto entry = std::make_shared<dungeon::HighScore>();
  entry->leader = "Wren, a human fighter, lost in the dungeon.";
  entry->score = 1250;
  entry->gameID = "run-1";
  entry->mode = GameMode::Oubliette;
  entry->depth = 10;
  list.add(entry);
  ASSERT_TRUE(list.save());
  // Unlike the unlock list, which saves an object with a schema, the scores are saved as the array
  // itself.
  ASSERT_TRUE(saves::readJson(saves::kHighScoresKey)->is_array());
  auto read = dungeon::HighScoreList::fromStore();
  ASSERT_TRUE(read->loaded);
  ASSERT_EQ(read->length(), 1u);
  EXPECT_EQ(read->items[0]->leader, entry->leader);
  EXPECT_EQ(read->items[0]->score, 1250);
  EXPECT_EQ(read->items[0]->mode, GameMode::Oubliette);
  EXPECT_EQ(read->items[0]->depth, 10);
}

TEST_F(WorldRecordsTest, TheWorldFileIsReadOnlyThroughTheSerializer) {
  auto world = std::make_shared<dungeon::WorldData>();
  // Nothing stored: not loaded, nothing said.
  world->load(saves::kWorldKey);
  EXPECT_FALSE(world->loaded);
  EXPECT_FALSE(dungeon::WorldData::previousWorldExists());
  EXPECT_TRUE(said.empty());

  // Written without a serializer, only the date is kept, and reading it
  // back is refused aloud.
  world->date = core::GameDate(3, 1, 26);
  // This has to run before the wiring further down supplies a serializer. The save still reports
  // success, so its result alone does not show that the floors were written.
  ASSERT_TRUE(world->save(saves::kWorldKey));
  EXPECT_EQ(saves::readJson(saves::kWorldKey)->at("unserialized"), true);
  // Existence does not promise a readable world: this answers true for the very record that the
  // next load refuses.
  EXPECT_TRUE(dungeon::WorldData::previousWorldExists());
  world->load(saves::kWorldKey);
  EXPECT_FALSE(world->loaded);
  // The list was not cleared after the first load, so exactly one line also shows that an empty
  // store stayed silent.
  EXPECT_EQ(said, std::vector<std::string>{text::text("dungeon.loadError")});

  // Through the wiring's serializer the floors come back.
  game::engineWiring();
  auto floor = std::make_shared<dungeon::Dungeon>();
  floor->allocate(4, 3);
  // The second floor is never allocated, so the round trip covers an empty floor as well.
  world->dungeon = {floor, std::make_shared<dungeon::Dungeon>()};
  world->worldPopulation = std::make_shared<dungeon::WorldPopulation>();
  world->worldPopulation->id = 5;
  ASSERT_TRUE(world->save(saves::kWorldKey));
  // A fresh object is read into, so nothing checked below can be left over from the world that was
  // saved.
  auto read = std::make_shared<dungeon::WorldData>();
  read->load(saves::kWorldKey);
  ASSERT_TRUE(read->loaded);
  ASSERT_EQ(read->dungeon.size(), 2u);
  EXPECT_EQ(read->dungeon[0]->maxSizeX, 4);
  ASSERT_NE(read->worldPopulation, nullptr);
  EXPECT_EQ(read->worldPopulation->id, 5);
  // The date was set once, before the refused load, and is still there for the second save to
  // write.
  ASSERT_TRUE(read->date.has_value());
  EXPECT_EQ(*read->date, core::GameDate(3, 1, 26));

  // A broken graph is refused whole: the record keeps what it held.
  said.clear();
  ASSERT_TRUE(saves::writeJson(saves::kWorldKey, Json{{"schema", 5}, {"root", 99}}));
  auto kept = std::make_shared<dungeon::WorldData>();
  // The floor held beforehand is what shows the refusal is whole: a load that cleared its floors
  // before finding the graph broken would leave 0 here instead of 1.
  kept->dungeon = {floor};
  kept->load(saves::kWorldKey);
  EXPECT_FALSE(kept->loaded);
  EXPECT_EQ(kept->dungeon.size(), 1u);
  EXPECT_EQ(said, std::vector<std::string>{text::text("dungeon.loadError")});
}

TEST_F(WorldRecordsTest, ANewWorldPopulationMovesTheCalendarOn) {
  // The calendar is shared by the whole process, so the test sets its own starting date instead of
  // relying on what earlier tests left.
  core::Calendar::setDate(core::GameDate(1, 0, 1));
  auto population = dungeon::WorldPopulation::create();
  EXPECT_EQ(core::Calendar::year(), 26);
  // The audit date equals the calendar's date after the move, so it must not be taken before the
  // calendar is advanced.
  EXPECT_EQ(population->lastAudit, core::Calendar::today());
}

}  // namespace
