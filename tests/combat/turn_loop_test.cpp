// The turn queue: delays from speed, who goes first, late arrivals, the
// spoken turn list, naming and the over-level scaling.
#include <gtest/gtest.h>

#include "combat/combat_deps.h"
#include "combat/constants.h"
#include "combat/combat_fixture.h"
#include "support/fixed_draws.h"

// Battles are built straight from the fixture, and the delays, queue order, names and threat they
// produce are read back from the encounter. Where a test expects an exact delay, FixedDraws
// supplies the random numbers. Some tests call initialize to fill the queue, while others add
// entries by hand to see one rule alone.
TEST_F(CombatTest, DelayGrowsAsSpeedFallsAndZeroSpeedCountsAsTheFloor) {
  struct Case {
    double speed, modifier, draw;
    int32_t delay;
  } cases[] = {
      {10, 0, 0, 100},  {5, 0, 0, 200}, {0, 0, 0, 20000}, {10, 0.5, 0, 150},
      {5, 0.5, 0, 300}, {10, 0, 1, 130},
  };
  auto e = battle({}, {});
  // The best speed is the yardstick. At base 100, speed 10 costs 100 and speed 5 costs 200, which
  // a modifier of 0.5 raises to 300. Speed 0 costs 20000, as a speed of 0.05 would.
  e->bestSpeed = 10;
  for (const auto& c : cases) {
    e->actionSpeedModifier = c.modifier;
    // A draw of 0 adds nothing, and a draw of 1 turns 100 into 130.
    FixedDraws d({c.draw});
    EXPECT_EQ(e->computeDelay(c.speed, 100), c.delay) << c.speed << " " << c.modifier;
  }
  // A battle of speed 0 everywhere still charges a delay.
  e->bestSpeed = 0;
  e->actionSpeedModifier = 0;
  FixedDraws d({0});
  EXPECT_EQ(e->computeDelay(0, 100), 100);
}

TEST_F(CombatTest, EqualDelaysGoToTheHeroesAndLateArrivalsActLast) {
  auto hero = make(MonsterType::Human, true);
  auto foe = make(MonsterType::Goblin, false);
  hero->setStat(StatType::Speed, 10);
  foe->setStat(StatType::Speed, 10);
  auto e = battle({hero}, {foe});
  {
    // Same speed and same draws make a real tie, so only the side can decide the order.
    FixedDraws d({0, 0});
    e->initialize();
  }
  EXPECT_EQ(e->turnBasedQueue.combatants[0]->delay, e->turnBasedQueue.combatants[1]->delay);
  EXPECT_EQ(e->getNextCombatant()->fighter, hero);
  auto late = std::make_shared<combat::Combatant>(combat::Combatant{make(MonsterType::Goblin, false), 0, "Goblin"});
  e->addCombatant(late, false, false);
  // The newcomer is left out of the maximum, since its own delay would raise it and the check
  // would miss by one.
  int32_t highest = 0;
  for (const auto& c : e->turnBasedQueue.combatants)
    if (c != late) highest = std::max(highest, c->delay);
  EXPECT_EQ(late->delay, highest + 1);
}

TEST_F(CombatTest, TheTurnListEndsEveryNameWithACommaAndSkipsTheDead) {
  auto e = battle({}, {});
  auto a = make(MonsterType::Human, true), b = make(MonsterType::Goblin, false), c = make(MonsterType::Goblin, false);
  // Its delay of 5 is the lowest, so it would head the list if the dead were not skipped.
  c->dead = true;
  e->turnBasedQueue.add(std::make_shared<combat::Combatant>(combat::Combatant{a, 50, "Ann"}));
  e->turnBasedQueue.add(std::make_shared<combat::Combatant>(combat::Combatant{b, 10, "Goblin 1"}));
  e->turnBasedQueue.add(std::make_shared<combat::Combatant>(combat::Combatant{c, 5, "Goblin 2"}));
  EXPECT_EQ(e->getTimeLine(), "Goblin 1, Ann, ");
}

TEST_F(CombatTest, FoesSharingALabelAreNumberedPerRace) {
  auto g1 = make(MonsterType::Goblin, false), g2 = make(MonsterType::Goblin, false);
  auto e = battle({}, {g1, g2});
  e->nameCombatants();
  EXPECT_EQ(e->enemyCombatants[0]->battleName, g1->race->name + " 1");
  EXPECT_EQ(e->enemyCombatants[1]->battleName, g1->race->name + " 2");
  EXPECT_EQ(g2->combatName, e->enemyCombatants[1]->battleName);
  auto lone = make(MonsterType::Goblin, false);
  auto other = battle({}, {lone});
  other->nameCombatants();
  EXPECT_EQ(other->enemyCombatants[0]->battleName, lone->race->name);
}

TEST_F(CombatTest, OverLevelScalingIsAppliedOnceForTheSameExcess) {
  player->mode = GameMode::Campaign;
  player->setFloor(3);
  auto hero = make(MonsterType::Human, true);
  hero->gainsExperience = true;
  hero->experienceLevel = 9;
  auto foe = make(MonsterType::Goblin, false);
  auto boss = make(MonsterType::Goblin, false);
  boss->challenge = ChallengeType::Boss;
  auto e = battle({hero}, {foe, boss});
  // applyOverLevel takes only the actor, so the excess has to be on the encounter before it runs.
  e->overLevelExcess = e->computeOverLevelExcess();
  EXPECT_DOUBLE_EQ(e->overLevelExcess, 3);
  e->applyOverLevel(*foe);
  e->applyOverLevel(*boss);
  EXPECT_NEAR(foe->threat, 1.45, 1e-12);
  EXPECT_NEAR(boss->threat, 1.225, 1e-12);
  // A second helping would show as 1.9 if added or 2.1025 if multiplied.
  e->applyOverLevel(*foe);
  EXPECT_NEAR(foe->threat, 1.45, 1e-12);
  EXPECT_EQ(foe->affixTells.size(), 1u);
}

TEST_F(CombatTest, AnUnwiredEntryNamesItself) {
  try {
    combat::combatDeps().allAbilities({});
    FAIL() << "no error";
  } catch (const core::NotWiredError& e) {
    EXPECT_STREQ(e.what(), "combatDeps.allAbilities is not wired (integration pass)");
  }
}

TEST_F(CombatTest, AnActionOfNoKnownTypeStillCostsATurn) {
  auto hero = make(MonsterType::Human, true);
  auto foe = make(MonsterType::Goblin, false);
  auto e = battle({hero}, {foe});
  combat::actionChooser().chooseAction.set([](auto&&...) { return combat::Action{}; });
  auto entry = std::make_shared<combat::Combatant>(combat::Combatant{foe, 0, "Goblin"});
  // initialize is not called here, so the best speed that delays are measured against is set by
  // hand.
  e->bestSpeed = foe->speed();
  FixedDraws d({0});
  e->battleAI(entry, nullptr, player, nullptr);
  // The entry began at 0, so any rise means the turn was charged.
  EXPECT_GT(entry->delay, 0);
  EXPECT_FALSE(foe->ready);
}
