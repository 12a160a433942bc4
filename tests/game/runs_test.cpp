// A run's beginning and end on the game: the new campaign, the score kept
// in the high-score list, and the grave a fallen leader leaves.
#include <gtest/gtest.h>

#include <memory>
#include <regex>
#include <string>

#include "actors/actor.h"
#include "actors/graves.h"
#include "actors/job.h"
#include "actors/player.h"
#include "combat/ai.h"
#include "core/random.h"
#include "dungeon/floors.h"
#include "dungeon/world_scores.h"
#include "game/game_runs.h"
#include "game_fixture.h"
#include "saves/graves_file.h"
#include "saves/json_store.h"
#include "saves/store_keys.h"

namespace {

// Takes runs through startNewGame, endGame and saveBones, then reads what they leave in the
// player, the high-score list and the graves. endWith covers the whole way out of a run: it ends
// the run, picks the score row and steps until the main menu is back, by which time the score is
// listed. The high scores and graves last through a test, so later runs build on earlier ones. A
// test that ends several runs clears gameEnded before each, because endGame does nothing for a run
// that has already ended.
class RunsTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    started();
    game->player->hero = {wren()};
  }
  // A named fighter, as character creation leaves the hero.
  static std::shared_ptr<actors::Actor> wren() {
    auto hero = actors::defaultHuman();
    hero->setFirstName("Wren");
    hero->named = true;
    // The job comes last, since makeJob is given the finished hero it belongs to.
    hero->job.push_back(actors::makeJob(JobType::Fighter, true, hero));
    return hero;
  }
  actors::Player& p() { return *game->player; }
  // Steps until the task is done, with a limit so that a stuck one fails. result() then passes on
  // whatever the task threw.
  void finish(core::Task<void> task) {
    for (int i = 0; i < 400 && !task.done(); ++i) step();
    ASSERT_TRUE(task.done());
    task.result();
  }
  // A run that ended with this score, its scores listed.
  void endWith(double score) {
    game->gameActive = true;
    p().score = score;
    finish(game::endGame(*game));
    // The score menu's first row: the score, then the title.
    ASSERT_EQ(game->activeMenu()->type, MenuType::ViewScore);
    // Choosing the first row starts work that takes many steps, so the loop below waits for the
    // main menu, for at most 600 of them.
    game->activeMenu()->setSelection(0);
    game->doMenus();
    for (int i = 0; i < 600 && game->activeMenu()->type != MenuType::Main; ++i) step();
    ASSERT_EQ(game->activeMenu()->type, MenuType::Main);
  }
};

TEST_F(RunsTest, ACampaignStartsOnTwentyFiveFloorsWithTheHeroAndItsWolf) {
  // Both are set beforehand on purpose: the new game must clear gameEnded, but keep hardMode,
  // which shows up as the only exploit below.
  game->gameEnded = true;
  p().hardMode = true;
  core::withSeed(11, [&] { game::startNewGame(*game); });
  EXPECT_EQ(dungeon::gDungeon().size(), 25u);
  EXPECT_FALSE(game->gameEnded);
  EXPECT_EQ(p().saveVersion, 2);
  EXPECT_GE(p().questSeed, -10000000);
  // The range is half open: -10000000 can occur, 10000000 cannot.
  EXPECT_LT(p().questSeed, 10000000);
  // A version 4 UUID: the third group begins with 4 and the fourth with 8, 9, a or b.
  EXPECT_TRUE(std::regex_match(p().gameID, std::regex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-"
                                                       "[0-9a-f]{12}")))
      << p().gameID;
  ASSERT_EQ(p().hero.size(), 2u);
  const auto& wolf = p().hero[1];
  EXPECT_EQ(wolf->firstName(), line("game.newCharacter.pet", {{"name", "Wren"}}));
  // The pet belongs to the party and gains experience, but acts by itself instead of being driven
  // by the player.
  EXPECT_TRUE(wolf->aiOnly && wolf->inUse && wolf->isPlayerCharacter() && wolf->gainsExperience);
  ASSERT_NE(wolf->ai, nullptr);
  EXPECT_TRUE(wolf->ai->targetNPC);
  EXPECT_TRUE(p().hero[0]->gainsExperience);
  EXPECT_EQ(p().hero[0]->skillPoints, 1);
  EXPECT_EQ(p().gold(), 0);
  EXPECT_EQ(p().floor(), 0);
  EXPECT_EQ(actors::Player::currentDungeon(), dungeon::dungeonFloor(0));
  ASSERT_TRUE(p().dateStartedAdventure.has_value());
  EXPECT_EQ(p().exploits, std::vector<std::string>{line("game.exploits.hardMode") + " "});
  // Year one, then the new world's population moves the calendar on.
  EXPECT_EQ(core::Calendar::year(), 26);
}

TEST_F(RunsTest, AnIdMadeWithoutThePageFollowsTheVersionFourPattern) {
  const std::regex uuid("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}");
  // Twenty seeds, because the digits are drawn at random and a wrong version or variant digit
  // could pass by luck on a single one.
  for (int seed = 0; seed < 20; ++seed)
    core::withSeed(seed, [&] { EXPECT_TRUE(std::regex_match(game::randomGameId(), uuid)); });
}

TEST_F(RunsTest, TheRunsScoreEntryIsKeptOnlyWhenHigher) {
  p().gameID = "run-1";
  endWith(300);
  auto scores = dungeon::HighScoreList::fromStore();
  ASSERT_EQ(scores->length(), 1u);
  EXPECT_EQ(scores->items[0]->score, 300);
  EXPECT_EQ(scores->items[0]->gameID, "run-1");
  // rfind from position 0 tests for a prefix: the text must begin with the name and may go on
  // after it.
  EXPECT_EQ(scores->items[0]->leader.rfind("Wren", 0), 0u) << scores->items[0]->leader;
  // Exactly one of the two lines is said. Either will do, as copying the score may succeed or not.
  EXPECT_EQ(heard(line("game.score.copied")) + heard(line("game.score.notCopied")), 1);

  // The same run ends again (a save loaded from the score): lower keeps,
  // higher replaces.
  struct Case {
    double score;
    const char* line;
    double kept;
  };
  // The order matters, because each case meets the entry the last one left. 200 is below the
  // stored 300, which stays; 450 is above it and takes its place. The id is the same throughout,
  // so the list never grows past one entry.
  for (const Case& c : {Case{200, "game.score.keptBest", 300}, Case{450, "game.score.replaced", 450}}) {
    said.clear();
    game->player->hero = {wren()};
    p().gameID = "run-1";
    // Without this endGame would take the run as already over and list nothing.
    game->gameEnded = false;
    endWith(c.score);
    EXPECT_EQ(heard(line(c.line)), 1) << c.score;
    scores = dungeon::HighScoreList::fromStore();
    ASSERT_EQ(scores->length(), 1u);
    EXPECT_EQ(scores->items[0]->score, c.kept);
  }
}

TEST_F(RunsTest, CheatsScoreNothingAndTheLabyrinthPaysPerFloor) {
  struct Case {
    GameMode mode;
    bool cheats;
    int32_t deepest;
    double expected;
  };
  const Case cases[] = {
      {GameMode::Campaign, true, 3, 0},
      {GameMode::Oubliette, false, 9, 100 + 500},
      {GameMode::Oubliette, true, 9, 0},
  };
  int n = 0;
  for (const Case& c : cases) {
    auto hero = actors::defaultHuman();
    game->player->hero = {hero};
    game->gameEnded = false;
    p().mode = c.mode;
    p().usedCheats = c.cheats;
    p().lowestLevel = c.deepest;
    // Each case needs an id of its own. Under a shared one the last case's 0 would lose to the 600
    // already kept.
    p().gameID = "run-" + std::to_string(n++);
    endWith(100);
    auto scores = dungeon::HighScoreList::fromStore();
    ASSERT_FALSE(scores->items.empty());
    // New entries go to the end of the list whatever their score, so the last one belongs to this
    // case.
    EXPECT_EQ(scores->items.back()->score, c.expected) << n;
  }
}

TEST_F(RunsTest, EndingTheRunReturnsToTheTitleOnce) {
  endWith(10);
  EXPECT_TRUE(game->gameEnded);
  EXPECT_FALSE(game->gameActive);
  EXPECT_FALSE(game->inputDisabled);
  // A second end of the same run does nothing.
  said.clear();
  finish(game::endGame(*game));
  EXPECT_TRUE(said.empty());
}

TEST_F(RunsTest, AFallenLeaderIsBuriedOnceAndTheGravesKeepTwenty) {
  std::vector<std::shared_ptr<actors::Actor>> bodies;
  for (int i = 0; i < 20; ++i) {
    auto grave = std::make_shared<actors::Grave>();
    grave->body = actors::defaultHuman();
    grave->body->setFirstName("Old" + std::to_string(i));
    // Kept so that the graves can be compared by identity after the list has shifted.
    bodies.push_back(grave->body);
    actors::graves().push_back(grave);
  }
  auto leader = p().hero[0];
  leader->dead = true;
  p().setFloor(3);
  game::saveBones(*game);
  ASSERT_EQ(actors::graves().size(), 20u);
  EXPECT_EQ(actors::graves().back()->body, leader);
  EXPECT_EQ(actors::graves().back()->level, 3);
  // The leader is the twenty-first, so the oldest grave, Old0, drops out and Old1 moves to the
  // front.
  EXPECT_EQ(actors::graves().front()->body, bodies[1]);
  // The grave holds the leader itself and not a copy, so these changes are seen on the party's own
  // actor.
  EXPECT_EQ(leader->undead, UndeadType::Zombie);
  EXPECT_TRUE(leader->aiOnly);
  EXPECT_FALSE(leader->isPlayerCharacter());
  auto stored = saves::readGravesFile<actors::Grave>();
  ASSERT_TRUE(stored.has_value());
  EXPECT_EQ(stored->size(), 20u);

  // Already lying there: not buried twice.
  game::saveBones(*game);
  // Burying the leader again would also push out Old1, so the unchanged front shows that nothing
  // was added.
  EXPECT_EQ(actors::graves().size(), 20u);
  EXPECT_EQ(actors::graves().front()->body, bodies[1]);
}

TEST_F(RunsTest, NoGraveForALivingLeaderOrOneTrainedByTheTestingTools) {
  auto leader = p().hero[0];
  game::saveBones(*game);
  EXPECT_TRUE(actors::graves().empty());
  // Now dead, so that only the trained job can be what prevents the grave.
  leader->dead = true;
  ASSERT_FALSE(leader->job.empty());
  leader->job[0]->trained = true;
  game::saveBones(*game);
  EXPECT_TRUE(actors::graves().empty());
  // The graves file is written all the same.
  EXPECT_TRUE(saves::readJson(saves::kBonesKey).has_value());
}

}  // namespace
