// Quests: the seeded room and leader, no room, the affix's extra
// difficulty, rewards and their gold, the notice, avoidance, the seeded
// source saved, and the captive's job.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "actors/monster_template.h"
#include "core/random.h"
#include "dungeon/quest.h"
#include "dungeon/quest_generator.h"
#include "dungeon/seeded_random.h"
#include "text/text.h"
#include "world_fixture.h"

namespace {

// The fixture swaps the population's monster lists and group making for small fakes, so a quest
// can only choose among four known leaders, each with one follower. The player's questSeed is
// fixed as well, and tests change either one to see what a quest depends on.
class Quests : public WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    for (MonsterType t : actors::allMonsterTypes()) {
      auto tmpl = actors::monsterTemplate(t);
      // The first four types that pass are kept, in the order of allMonsterTypes. The null check
      // comes first because a type may have no template.
      if (tmpl && tmpl->isImplemented && dungeon::questGroupAllowed(tmpl->groupType) && types.size() < 4)
        types.push_back(t);
    }
    ASSERT_EQ(types.size(), 4u);
    // The lambda reads the member when it is called, so a test that clears types after SetUp
    // changes what the generator is offered.
    population.campaignMonsterTypes = [this](int32_t, std::optional<int32_t>) { return types; };
    population.campaignGroup = [this](const std::shared_ptr<actors::Actor>& leader, int32_t, MonsterType fill,
                                      std::optional<int32_t>) {
      // The leader goes last, the same order that campaignGroup gives in the population tests.
      return dungeon::ActorList{make(fill, false), leader};
    };
    game.player->questSeed = 1234;
  }

  dungeon::QuestAttributes request(std::shared_ptr<dungeon::Dungeon> target) {
    dungeon::QuestAttributes a;
    a.type = QuestType::Kill;
    a.floor = target->floor;
    // The pointer is moved only after the floor has been read from it. With the two lines swapped,
    // the floor would be read through an empty pointer.
    a.dungeon = std::move(target);
    // Only the address is stored, so a request must not outlive the fixture.
    a.dungeonPopulation = &population;
    return a;
  }

  struct Drawn {
    int32_t room;
    std::string leader;
  };
  // A notice made on a fresh copy of a floor of six rooms, under a seed.
  Drawn notice(double seed) {
    // The floor is built inside the seeded call too, so each notice starts from its own floor and
    // nothing is carried over from the one before.
    auto q = core::withSeed(seed, [&] { return dungeon::generate(request(floorOf(6, 4))); });
    EXPECT_TRUE(q);
    // EXPECT_TRUE does not end the function, so this return keeps a missing quest from being
    // dereferenced. The caller then gets room 0 and an empty name.
    if (!q) return {};
    return {q->roomID, q->target()->race->name};
  }

  std::vector<MonsterType> types;
  dungeon::QuestPopulation population;
};

TEST_F(Quests, TheSameRunAndFloorGiveTheSameRoomAndLeader) {
  Drawn first = notice(1);
  // Other common draws do not move the seeded choices.
  for (double seed : {2.0, 3.0, 4.0}) {
    Drawn again = notice(seed);
    EXPECT_EQ(again.room, first.room);
    EXPECT_EQ(again.leader, first.leader);
  }
  std::set<std::pair<int32_t, std::string>> others;
  // Two of these seeds may land on the same pair, as there are at most 6 x 4 = 24 of them. The
  // test therefore asks only for more than one distinct result among the four.
  for (double questSeed : {99.0, 5000.0, -77.0, 31337.0}) {
    game.player->questSeed = questSeed;
    Drawn d = notice(1);
    others.insert({d.room, d.leader});
  }
  EXPECT_GT(others.size(), 1u);
}

TEST_F(Quests, AQuestTakesTheRoomAndItsGuardsWaitUntilAccepted) {
  auto target = floorOf(3, 4);
  auto q = core::withSeed(8, [&] { return dungeon::generate(request(target)); });
  ASSERT_TRUE(q);
  auto room = target->rooms[static_cast<size_t>(q->roomID)];
  EXPECT_EQ(room->guardians, q->foes);
  // The guards already stand in the room at this point, and the inactive encounter is what makes
  // them wait.
  EXPECT_FALSE(room->encounterActive);
  EXPECT_NE(room->encounterText.find(q->target()->name()), std::string::npos);
  EXPECT_EQ(q->encountersToComplete, 1);
  EXPECT_GE(q->difficulty, 1);
  EXPECT_LE(q->difficulty, 3);
  EXPECT_FALSE(q->description.empty());
  EXPECT_EQ(q->description.find('|'), std::string::npos);
  EXPECT_FALSE(q->name.empty());
  // Deallocating undoes what generating did to the room: both the guards and the text that names
  // the target must go.
  q->deallocate(*target);
  EXPECT_TRUE(room->guardians.empty());
  EXPECT_TRUE(room->encounterText.empty());
}

TEST_F(Quests, NoRoomOrNoLeaderGivesNoQuest) {
  auto target = floorOf(4, 4);
  // Each of the four rooms is ruled out for a different reason: guardians, friendly company,
  // stairs down and a shop. If one of these rules were dropped, a quest would appear.
  target->rooms[0]->guardians = {make(MonsterType::Goblin, false)};
  target->rooms[1]->friendlies = {make(MonsterType::Human, true)};
  target->rooms[2]->downstair = true;
  target->rooms[3]->isShop = true;
  EXPECT_EQ(core::withSeed(1, [&] { return dungeon::generate(request(target)); }), nullptr);
  // The last room is opened again so that the empty list of types is the only cause left for the
  // second refusal.
  target->rooms[3]->isShop = false;
  types.clear();
  EXPECT_EQ(core::withSeed(1, [&] { return dungeon::generate(request(target)); }), nullptr);
  auto other = request(floorOf(2));
  other.type = QuestType::None;
  EXPECT_EQ(dungeon::generate(other), nullptr);
}

TEST_F(Quests, AnAffixRaisesTheDifficultyByOne) {
  population.hasAffix = [](const actors::Actor&) { return true; };
  auto q = core::withSeed(2, [&] { return dungeon::generate(request(floorOf(3, 4))); });
  ASSERT_TRUE(q);
  // The base difficulty varies with the draws, so the result is compared with rawDifficulty, which
  // leaves the affix out, and not with a fixed number.
  EXPECT_EQ(q->difficulty, q->rawDifficulty + 1);
}

TEST_F(Quests, RewardsHoldTwoIdentifiedItemsAndTheirGold) {
  // Both start outside the expected range on the wrong side, so the first reward replaces them.
  int32_t low = 1000, high = 0;
  for (double seed = 1; seed <= 30; ++seed) {
    dungeon::Quest q;
    q.floor = 4;
    q.difficulty = 2;
    // The generator keeps its own seeded source beside the common one. Both are set from the
    // loop's seed so that the reward repeats whichever one is drawn from.
    dungeon::questGenerator().random = std::make_shared<dungeon::SeededRandom>(seed);
    core::withSeed(seed, [&] { dungeon::generateQuestRewards(q); });
    EXPECT_GE(q.itemReward.size(), 2u);
    for (const auto& item : q.itemReward) EXPECT_TRUE(item->identified());
    low = std::min(low, q.goldReward);
    high = std::max(high, q.goldReward);
  }
  // (4 + 1 + 2) x 20 x [0.5, 1).
  EXPECT_GE(low, 70);
  // The product is 140 x [0.5, 1), so gold starts at 70 and stays below 140.
  EXPECT_LE(high, 139);
  // The range alone would also accept a constant, so the thirty seeds must come near both ends.
  EXPECT_LT(low, 90);
  EXPECT_GT(high, 120);
}

TEST_F(Quests, AvoidingFallsBackToTheOneAvoidedLongestAgo) {
  using M = MonsterType;
  EXPECT_EQ(dungeon::avoiding({M::Goblin, M::Human}, {M::Human}), (std::vector<M>{M::Goblin}));
  // The avoided list runs from oldest to newest and a type's last mention counts. Human stands
  // first but also last, so Goblin is the one avoided longest ago.
  EXPECT_EQ(dungeon::avoiding({M::Goblin, M::Human}, {M::Human, M::Goblin, M::Human}), (std::vector<M>{M::Goblin}));
  EXPECT_EQ(dungeon::avoiding({M::Goblin, M::Human}, {M::Goblin, M::Human}), (std::vector<M>{M::Goblin}));
  // With no candidates there is nothing to fall back to, so the result is empty.
  EXPECT_TRUE(dungeon::avoiding({}, {M::Goblin}).empty());
  // Through a quest: everything avoided, the oldest comes back.
  auto a = request(floorOf(3, 4));
  // All four types are avoided, and types[2] stands first, which makes it the oldest and the one
  // to come back.
  a.avoid = {types[2], types[0], types[3], types[1]};
  auto q = core::withSeed(3, [&] { return dungeon::generate(a); });
  ASSERT_TRUE(q);
  EXPECT_EQ(q->target()->race->name, make(types[2], false)->race->name);
}

TEST_F(Quests, ACaptiveWhoseSpeciesTakesNoAcceptedJobTakesAnyItCan) {
  using J = JobType;
  for (double seed = 1; seed <= 10; ++seed) {
    core::withSeed(seed, [&] {
      // Fighter is the only accepted job of the three, so the result is the same under each seed.
      EXPECT_EQ(dungeon::captiveJob({J::Wanderer, J::Fighter, J::Alchemist}, false), J::Fighter);
      J fallback = dungeon::captiveJob({J::None, J::Wanderer, J::FortuneTeller}, false);
      // None of the offered jobs is accepted here, so any real one may be drawn. None itself must
      // never be the answer while another is left.
      EXPECT_TRUE(fallback == J::Wanderer || fallback == J::FortuneTeller);
      J any = dungeon::captiveJob({J::All, J::Alchemist, J::Mage}, true);
      EXPECT_TRUE(any == J::Alchemist || any == J::Mage);
    });
  }
  // None and All are not jobs a captive can hold, so a list of only these gives None.
  EXPECT_EQ(dungeon::captiveJob({J::None, J::All}, false), J::None);
}

TEST_F(Quests, TheSeededSourceReplaysAfterSaving) {
  dungeon::SeededRandom a(42);
  a.nextDouble();
  a.next(0, 10);
  dungeon::SeededRandom b(42);
  // The seed and the count of draws are all that needs saving: replay moves a fresh source forward
  // by that count. The two draws above are of different kinds, so both must be counted alike.
  b.drawn = a.drawn;
  b.replay();
  EXPECT_EQ(a.nextDouble(), b.nextDouble());
  dungeon::SeededRandom c(42);
  // This ties the seeded source to Mulberry32 from its very first draw. Another generator would
  // change the rooms and leaders that existing quest seeds give.
  EXPECT_EQ(c.nextDouble(), core::Mulberry32(42).next());
}

}  // namespace
