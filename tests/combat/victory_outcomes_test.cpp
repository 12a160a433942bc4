// What a won battle leaves behind by its kind: a quest's score and reward
// (and the failure of a quest battle without its quest), the dragon's
// crystal card, the town's portal, freed captives and the last battle's
// ending.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>

#include "actors/race.h"
#include "combat/combat_deps.h"
#include "combat/combat_fixture.h"
#include "combat/victory_outcomes.h"
#include "dungeon/room.h"
#include "items/goblin_card.h"
#include "items/inventory.h"
#include "items/item.h"
#include "items/item_deps.h"
#include "text/text.h"

namespace {

// Each test takes a battle that is already decided, one living hero against one dead goblin, and
// hands it to checkBattleCompletion, which pays out by the encounter's type. The results are read
// from the shared player, room and ground inventory and from the lines recorded in spoken. Quests,
// unlock records, keys and touch play are answered by hooks, which a test sets before the
// completion check runs. Because won builds a new encounter over the same hero, foe and room, a
// test that loops must first reset whatever the previous round changed.
class VictoryOutcomeTest : public CombatTest {
 protected:
  void SetUp() override {
    // The base goes first, since make and player come from CombatTest.
    CombatTest::SetUp();
    hero = make(MonsterType::Human, true);
    player->hero = {hero};
    foe = make(MonsterType::Goblin, false);
    foe->dead = true;
    foe->gold = 0;  // only the quest pays here
    room = std::make_shared<dungeon::Room>();
    ground = std::make_shared<items::Inventory>();
    // The hook reads ground through this at each call, so it is good only while the fixture lives.
    items::itemDeps().getPlayerLocationInventory.set([this] { return ground; });
  }

  // Fills both sides by hand and marks the battle active without calling initialize, so there is
  // no turn order to play through and the first completion check finds the only foe dead.
  std::unique_ptr<combat::Encounter> won(EncounterType type) {
    auto e = std::make_unique<combat::Encounter>(type, room, nullptr, player, &tracker(), nullptr, nullptr);
    e->heroes = {hero};
    e->foes = {foe};
    e->active = true;
    return e;
  }
  // Compares whole lines, so a text spoken as part of a longer line is not found.
  bool heard(const std::string& line) const { return std::find(spoken.begin(), spoken.end(), line) != spoken.end(); }

  std::shared_ptr<actors::Actor> hero, foe;
  std::shared_ptr<dungeon::Room> room;
  std::shared_ptr<items::Inventory> ground;
};

TEST_F(VictoryOutcomeTest, AQuestScoresTwentyTimesOnePlusItsDifficultyAndLeavesItsReward) {
  struct Case {
    double difficulty;
    int32_t gold;
    double score;
  } cases[] = {{0, 0, 20}, {1.5, 40, 50}};
  for (const auto& c : cases) {
    // Player and ground are shared by both cases. Without the reset the second would score 20 + 50
    // = 70 and count two quests.
    player->score = 0;
    player->questsCompleted = 0;
    player->setGold(0);
    ground->items.clear();
    auto prize = std::make_shared<items::Item>();
    int completed = 0;
    auto& hooks = combat::outcomeHooks();
    // The reward is handed out only for this very room, so a lookup with another room would end in
    // the missing-quest error. The lambda refers to this round's case and prize, which is why it
    // is set anew each time.
    hooks.findQuest.set([&](const auto&, const auto& r, int32_t) -> std::optional<combat::QuestReward> {
      if (r != room) return std::nullopt;
      return combat::QuestReward{c.difficulty, {prize}, c.gold};
    });
    hooks.completeQuest.set([&](const auto&, const auto&, int32_t) { ++completed; });
    // Switched on first, so that finding it off afterwards proves the completion cleared it.
    room->encounterActive = true;
    auto e = won(EncounterType::Quest);
    spoken.clear();
    e->checkBattleCompletion(player);
    EXPECT_DOUBLE_EQ(player->score, c.score) << c.difficulty;
    EXPECT_EQ(player->questsCompleted, 1);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(room->encounterActive);
    EXPECT_EQ(player->gold(), c.gold);
    // A reward of 0 gold must stay unspoken, while 40 must be announced.
    EXPECT_EQ(heard(text::text("combat.quest.gold", {{"gold", c.gold}})), c.gold > 0);
    EXPECT_TRUE(heard(text::text("combat.quest.noticeVanishes")));
    // Pointers are compared, so the prize itself has to lie on the ground and not a copy.
    EXPECT_NE(std::find(ground->items.begin(), ground->items.end(), prize), ground->items.end());
  }
}

TEST_F(VictoryOutcomeTest, AQuestBattleWithoutItsQuestFailsWithItsText) {
  combat::outcomeHooks().findQuest.set(
      [](const auto&, const auto&, int32_t) -> std::optional<combat::QuestReward> { return std::nullopt; });
  auto e = won(EncounterType::Quest);
  try {
    e->checkBattleCompletion(player);
    FAIL() << "no failure";
  } catch (const std::runtime_error& error) {
    EXPECT_STREQ(error.what(), "Encounter is a quest type with no matching quest.");
  }
  // The failure comes before the quest is counted.
  EXPECT_EQ(player->questsCompleted, 0);
}

TEST_F(VictoryOutcomeTest, ADragonGivesTheCrystalCardOnceAndMarksTheParty) {
  foe->race->creatureType = CreatureType::Dragon;
  // Both hooks work on this list, so the second victory finds the record that the first one saved.
  std::vector<items::UnlockRecord> saved;
  auto& unlocks = items::unlockDeps();
  unlocks.hasRecord.set([&](const auto&, int32_t id) {
    return std::any_of(saved.begin(), saved.end(), [&](const auto& r) { return r.id == id; });
  });
  unlocks.addAndSave.set([&](const auto&, const items::UnlockRecord& r) { saved.push_back(r); });
  combat::combatDeps().keyItemUnlockable.set([](int32_t id) { return combat::KeyItemInfo{id, "A card.", "Crystal"}; });
  for (int battle = 0; battle < 2; ++battle) {
    spoken.clear();
    won(EncounterType::None)->checkBattleCompletion(player);
    EXPECT_TRUE(heard(text::text("combat.victory.dragon")));
    EXPECT_EQ(heard(text::text("combat.victory.crystalCard")), battle == 0);
  }
  EXPECT_TRUE(player->defeatedDragon);
  // Two victories leave one record. The assertion also guards the indexing below.
  ASSERT_EQ(saved.size(), 1u);
  EXPECT_EQ(saved[0].id, 2);
  EXPECT_EQ(saved[0].type, UnlockType::Job);
  EXPECT_TRUE(saved[0].unlocked);
}

TEST_F(VictoryOutcomeTest, TheSavedTownTeachesThePortalByTouchByItsKeyOrAsksForAKey) {
  struct Case {
    bool touch;
    std::string key;
    std::string line;
  } cases[] = {
      {true, "F1", text::text("combat.townBattle.portalTouch")},
      {false, "F1", text::text("combat.townBattle.portal", {{"key", "F1"}})},
      {false, "", text::text("combat.townBattle.portalNoKey")},
  };
  for (const auto& c : cases) {
    // Touch is asked before the key: the first case has F1 bound as well, yet expects the touch
    // line.
    combat::outcomeHooks().touchPlay.set([&] { return c.touch; });
    combat::combatDeps().townPortalKey.set([&] { return c.key; });
    // Cleared each round, so every case has to grant the portal itself.
    player->hasTownPortal = false;
    spoken.clear();
    won(EncounterType::TownBattle)->checkBattleCompletion(player);
    EXPECT_TRUE(heard(c.line)) << c.line;
    EXPECT_TRUE(player->hasTownPortal);
  }
}

TEST_F(VictoryOutcomeTest, FreedCaptivesJoinThePartyAndTheRoomIsEmptied) {
  auto first = make(MonsterType::Human, false), second = make(MonsterType::Goblin, false);
  room->friendlies = {first, second};
  player->setFloor(2);
  won(EncounterType::Rescue)->checkBattleCompletion(player);
  // The order counts: the hero stays first and the captives follow in the room's order.
  EXPECT_EQ(player->hero, (combat::ActorList{hero, first, second}));
  EXPECT_TRUE(first->isPlayerCharacter() && second->isPlayerCharacter());
  EXPECT_TRUE(room->friendlies.empty());
  EXPECT_FALSE(room->encounterActive);
  // back() on an empty list is undefined, so the test stops here if no exploit was written.
  ASSERT_FALSE(player->exploits.empty());
  EXPECT_NE(player->exploits.back().find("3"), std::string::npos) << player->exploits.back();
}

TEST_F(VictoryOutcomeTest, TheLastBattleSpeaksTheEndingWithItsEscapeAndEndsTheGame) {
  auto e = won(EncounterType::FinalBattle);
  e->checkBattleCompletion(player);
  EXPECT_TRUE(e->wonGame);
  std::string ending = text::text("combat.ending.lich");
  // The ending and its escape lines are spoken as one line joined by single spaces, so they are
  // put together the same way before the exact comparison.
  for (const auto& line : text::textList("combat.ending.escape")) ending += " " + line;
  EXPECT_TRUE(heard(ending));
  EXPECT_TRUE(heard(text::text("combat.credits")));
  EXPECT_EQ(player->exploits.back(), text::text("combat.ending.exploit"));
  EXPECT_FALSE(room->encounterActive);
}

}  // namespace
