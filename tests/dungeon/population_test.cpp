// The population: floors that run out of foes, leaders and their groups,
// the branches' monsters, the labyrinth's scaled groups, the roaming
// dragon's broadcast and the campaign's forks.
#include <gtest/gtest.h>

#include <algorithm>

#include "actors/actor.h"
#include "actors/actor_fixture.h"
#include "actors/monster_template.h"
#include "actors/player.h"
#include "actors/race.h"
#include "core/random.h"
#include "dungeon/branches.h"
#include "dungeon/major_encounter.h"
#include "dungeon/population.h"
#include "support/fixed_draws.h"

namespace {

// The calls under test mostly take no player as an argument, so each test works on the one fresh
// player that SetUp puts in the shared static list. Tests steer the population code by editing
// that player's mode, floor, branch and kill counts.
class PopulationTest : public ActorTest {
 protected:
  void SetUp() override {
    ActorTest::SetUp();
    player = actors::newPlayer();
    // This replaces the whole list instead of adding to it, so a player left by an earlier test
    // cannot be picked up.
    actors::Player::players() = {player};
  }
  std::shared_ptr<actors::Player> player;
};

bool has(const std::vector<MonsterType>& list, MonsterType t) {
  return std::find(list.begin(), list.end(), t) != list.end();
}

}  // namespace

TEST_F(PopulationTest, AFloorRunsOutOfFoesAfterItsPopulationIsKilled) {
  player->mode = GameMode::Velmound;
  auto foe = make(MonsterType::Goblin, false);
  // The hook hands back the same goblin whenever it is asked, so an empty group below can only
  // come from the count of kills.
  dungeon::populationHooks().velmoundGroup = [&](int32_t) { return dungeon::ActorList{foe}; };
  struct Case {
    int32_t floor, kills;
    // The limit is inclusive and depends on the floor: floor 3 still meets foes at 20 kills and
    // stops at 21, while floor 24 goes on until 151.
    bool meets;
  } cases[] = {{3, 0, true}, {3, 20, true}, {3, 21, false}, {24, 150, true}, {24, 151, false}};
  for (const auto& c : cases) {
    player->setFloor(c.floor);
    // The count is indexed by floor, so 25 entries are needed for floor 24 to be a valid index.
    // Refilling with zeros also wipes the kills of the previous case.
    player->killsPerFloor.assign(25, 0);
    player->killsPerFloor[static_cast<size_t>(c.floor)] = c.kills;
    // The 9 is a marker: it must survive when a group is met, and turn to 0 when the floor has run
    // out.
    player->stepsSinceLastEncounter = 9;
    FixedDraws d({0.99});
    dungeon::GetEncounterAttributes a;
    a.floor = c.floor;
    auto group = dungeon::getEncounter(a);
    EXPECT_EQ(group.empty(), !c.meets) << c.floor << " " << c.kills;
    EXPECT_EQ(player->stepsSinceLastEncounter, c.meets ? 9 : 0) << c.floor << " " << c.kills;
  }
}

TEST_F(PopulationTest, TheLeaderComesLastAndAloneWithoutAllies) {
  auto t = tmpl(MonsterType::Goblin);
  core::withSeed(3, [&] {
    auto leader = make(MonsterType::Goblin, false);
    dungeon::GroupOptions four;
    four.size = 4;
    // This is the lowest floor on which the goblin is at home, or 0 when its template gives no
    // range.
    int32_t floor = t->floorRange ? t->floorRange->lower : 0;
    auto group = dungeon::campaignGroup(leader, *t, floor, four);
    // The check must stop the test on failure, because back() on an empty group is undefined.
    ASSERT_FALSE(group.empty());
    EXPECT_EQ(group.back(), leader);
    EXPECT_EQ(std::count(group.begin(), group.end(), leader), 1);

    // The allies are cleared on a clone so that t keeps its own for other uses.
    auto lonely = t->clone();
    lonely->allies.clear();
    auto alone = dungeon::campaignGroup(leader, *lonely, floor, four);
    // Four were asked for, but with no allies to make followers from, the group shrinks to the
    // leader instead of failing.
    ASSERT_EQ(alone.size(), 1u);
    EXPECT_EQ(alone.front(), leader);
    // Given a fill template, the followers are made of it instead.
    dungeon::GroupOptions filled = four;
    filled.fill = tmpl(MonsterType::Kobold);
    auto mixed = dungeon::campaignGroup(leader, *lonely, floor, filled);
    // The size counts the leader, so this is three followers plus one. The empty ally list no
    // longer matters once a fill is given.
    EXPECT_EQ(mixed.size(), 4u);
  });
  // A zero group range gives the leader alone, and ends.
  auto none = t->clone();
  none->groupRange = {0, 0};
  auto leader = make(MonsterType::Goblin, false);
  FixedDraws d({0});
  // The options are left empty, so the size comes from the template's range of 0 to 0. The leader
  // is still added, which makes the result 1 and not 0.
  EXPECT_EQ(dungeon::campaignGroup(leader, *none, 1, {}).size(), 1u);
}

TEST_F(PopulationTest, OgmoksMoundBringsItsGiantsToEveryFloor) {
  auto troll = tmpl(MonsterType::Troll);
  ASSERT_TRUE(troll->floorRange);
  // One floor past the troll's upper limit, its own range would shut it out, so only the branch
  // can bring it in.
  int32_t away = troll->floorRange->upper + 1;
  auto fork = std::make_shared<dungeon::DungeonBranch>();
  fork->chosenBranch = std::make_shared<dungeon::DungeonBranchDescription>();
  fork->chosenBranch->branchType = DungeonBranchType::OgmoksMound;
  player->currentDungeonBranch = fork;
  // The expected answer is read from the template instead of being written as true, so the test
  // follows the monster data if the troll's branches change.
  bool listed = std::find(troll->dungeonBranchTypeList.begin(), troll->dungeonBranchTypeList.end(),
                          DungeonBranchType::OgmoksMound) != troll->dungeonBranchTypeList.end();
  EXPECT_EQ(has(dungeon::campaignMonsterTypes(away, false), MonsterType::Troll), listed);
  // The player holds the same fork object, so changing the type here takes effect on the next call
  // without assigning the branch again.
  fork->chosenBranch->branchType = DungeonBranchType::GoblinStronghold;
  EXPECT_FALSE(has(dungeon::campaignMonsterTypes(away, false), MonsterType::Troll));
  // Outside a branch, only the main branch's monsters of the floor.
  player->currentDungeonBranch = nullptr;
  for (MonsterType t : dungeon::campaignMonsterTypes(3, false)) {
    auto row = tmpl(t);
    EXPECT_TRUE(row->isImplemented);
    EXPECT_TRUE(std::find(row->dungeonBranchTypeList.begin(), row->dungeonBranchTypeList.end(),
                          DungeonBranchType::Main) != row->dungeonBranchTypeList.end());
  }
  // The second argument narrows the same floor's list to intelligent monsters.
  for (MonsterType t : dungeon::campaignMonsterTypes(3, true)) EXPECT_TRUE(tmpl(t)->isIntelligent);
}

TEST_F(PopulationTest, ALabyrinthGroupScaledDownStillHasItsLeader) {
  player->mode = GameMode::Oubliette;
  auto stratum = std::make_shared<dungeon::DungeonBranchDescription>();
  // A tenth of any group smaller than ten is less than one member, so without a lower bound the
  // scaled group could lose even its leader.
  stratum->groupSizeMultiplier = 0.1;
  auto& hooks = dungeon::populationHooks();
  hooks.labyrinthRoster = [](int32_t, bool) {
    return std::vector<dungeon::RosterRow>{{MonsterType::Goblin, 1}, {MonsterType::Kobold, 2}};
  };
  hooks.labyrinthStratum = [&](int32_t) { return stratum; };
  core::withSeed(11, [&] {
    // The five encounters share one seeded source whose draws run on, so they do not all repeat
    // the same draw.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(dungeon::getOublietteEncounter(2, false).size(), 1u);
  });
  // Favoured types weigh fully, guests half, the others a tenth.
  stratum->favouredTypes = {MonsterType::Goblin};
  auto rows = dungeon::oublietteLeaderRoster(2, false);
  ASSERT_EQ(rows.size(), 2u);
  // The goblin is favoured and keeps its roster weight of 1, while the kobold is neither favoured
  // nor a guest, so 2 x 0.1 gives 0.2.
  EXPECT_DOUBLE_EQ(rows[0].weight, 1);
  EXPECT_DOUBLE_EQ(rows[1].weight, 0.2);
  hooks.labyrinthRoster = [](int32_t, bool) { return std::vector<dungeon::RosterRow>{}; };
  // An empty roster is the case where the rule about the leader does not apply: there is nobody to
  // lead, so the group is empty.
  EXPECT_TRUE(dungeon::getOublietteEncounter(2, false).empty());
}

TEST_F(PopulationTest, TheDragonsBroadcastEndsWithTheDragon) {
  auto dragon = make(MonsterType::Goblin, false);
  auto m = dungeon::MajorEncounter::fromActor(dragon, {3, 4}, true);
  EXPECT_TRUE(m->active);
  EXPECT_TRUE(dragon->inUse);
  // The link is made by fromActor itself, which also marks the dragon as in use. The caller has
  // nothing to set afterwards.
  EXPECT_EQ(dragon->majorEncounter, m);
  // setActive works out the state anew from the dragon, so it has to be called after each change
  // to the dragon for the flags to follow.
  m->setActive();
  EXPECT_TRUE(m->broadcast);
  dragon->dead = true;
  m->setActive();
  EXPECT_FALSE(m->active);
  EXPECT_FALSE(m->broadcast);
  dragon->dead = false;  // raised again, it stays quiet
  m->setActive();
  // The two flags differ here: active follows the dead flag both ways, while broadcast, once
  // cleared by a death, is not restored.
  EXPECT_TRUE(m->active);
  EXPECT_FALSE(m->broadcast);
  // Dragon and encounter refer to each other, so the link is cut by hand before both go out of
  // scope.
  dragon->majorEncounter.reset();
}

TEST_F(PopulationTest, TheCampaignForksKeepTheirTable) {
  auto forks = dungeon::createStandardDungeonBranches();
  ASSERT_EQ(forks.size(), 4u);
  // The bottoms are written out because no single sum gives them: 3 + 2 is 5, but 10 + 3 is not
  // 12. A change to a level or depth needs its bottom checked too.
  const int32_t levels[] = {3, 10, 17, 23}, depths[] = {2, 3, 3, 1}, bottoms[] = {5, 12, 19, 24};
  // These add up to 7, the number of descriptions expected from standardBranchDescriptions below.
  const size_t counts[] = {2, 2, 2, 1};
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(forks[i]->level, levels[i]);
    EXPECT_EQ(forks[i]->depth, depths[i]);
    EXPECT_EQ(forks[i]->bottomLevel, bottoms[i]);
    EXPECT_EQ(forks[i]->branches.size(), counts[i]);
  }
  EXPECT_EQ(forks[0]->branches[0]->branchType, DungeonBranchType::GoblinStronghold);
  EXPECT_EQ(forks[2]->branches[1]->branchType, DungeonBranchType::Neverkeep);
  EXPECT_EQ(forks[2]->branches[1]->monsterLevelBoost, 15);
  EXPECT_TRUE(forks[1]->branches[0]->forcedUndead);
  auto all = dungeon::standardBranchDescriptions();
  ASSERT_EQ(all.size(), 7u);
  for (const auto& b : all) EXPECT_DOUBLE_EQ(b->themeVolume, 0.2);
  EXPECT_EQ(all[0]->themeAsset, "Content/MainTheme");
}
