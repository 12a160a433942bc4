// The rules of one blow: the damage words, fate's tiers, a part below
// zero, the weapons' extra delay, the kill score and flight.
#include <gtest/gtest.h>

#include "combat/combat_fixture.h"
#include "combat/damage_rules.h"
#include "items/item.h"
#include "support/fixed_draws.h"
#include "text/text.h"

// Calls the combat rules directly, mostly on bare actors, and reads the result from the returned
// value, the part, the player's score or the encounter. Where chance decides, a scripted
// FixedDraws stands in for the random source, so a threshold can be tested on either side. The
// damage and fate checks come first because they need no battle; the delay and flight checks build
// encounters through the fixture. Values set on an actor or part carry over within a test, so a
// later step starts from what the earlier one left unless it is reset.
TEST_F(CombatTest, DamageIsSpokenAsAWordAtTheEndsAndAsItsWholeNumberBetween) {
  EXPECT_EQ(combat::getDamage(0.5), text::text("combat.attack.damageLight"));
  EXPECT_EQ(combat::getDamage(1), "1");
  EXPECT_EQ(combat::getDamage(42.9), "42");
  EXPECT_EQ(combat::getDamage(100), "100");
  EXPECT_EQ(combat::getDamage(100.5), text::text("combat.attack.damageExtreme"));
}

TEST_F(CombatTest, FateSparesAFatalBlowByFortuneTier) {
  struct Case {
    // Fortune 3 and 2.5 share 0.05, so the top tier begins above 3, not at it.
    double fortune, chance;
  } cases[] = {{3.5, 0.07}, {3, 0.05}, {2.5, 0.05}, {1.5, 0.03}, {1, 0}};
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(combat::fateReprieveChance(c.fortune), c.chance) << c.fortune;
  auto a = make(MonsterType::Human, true);
  a->currentFortune = 3.5;
  auto& part = *a->body.front();
  part.hp = 10;
  a->hp = 50;
  {
    // 0.069 lies just under the 0.07 chance. The part goes from 10 to 1, so the actor loses those
    // 9 points and not the full 30: 50 - 9 = 41.
    FixedDraws d({0.069});
    auto r = combat::applyPartDamage(*a, part, 30);
    EXPECT_TRUE(r.spared);
    EXPECT_DOUBLE_EQ(part.hp, 1);
    EXPECT_DOUBLE_EQ(a->hp, 41);
  }
  part.hp = 10;
  // A draw equal to the chance no longer spares, so the comparison is strict and the part takes
  // all 30.
  FixedDraws d({0.07});
  EXPECT_FALSE(combat::applyPartDamage(*a, part, 30).spared);
  EXPECT_DOUBLE_EQ(part.hp, -20);
}

TEST_F(CombatTest, APartBelowZeroTakesNoMoreFromTheActor) {
  auto a = make(MonsterType::Human, true);
  auto& part = *a->body.front();
  part.hp = -5;
  a->hp = 40;
  auto r = combat::applyPartDamage(*a, part, 12);
  EXPECT_DOUBLE_EQ(r.damage, 12);
  EXPECT_DOUBLE_EQ(a->hp, 40);
  EXPECT_DOUBLE_EQ(part.hp, -17);
}

TEST_F(CombatTest, TheSlowestWeaponSetsTheTurnsExtraDelayAndBonusesOffsetIt) {
  struct Case {
    double first, second;
    // The total is the largest penalty plus the strongest bonus, not a sum of both weapons: 20 and
    // 50 give 50, -10 and -30 give -30, while 50 with -10 gives 40.
    int32_t total;
  } cases[] = {{20, 50, 50}, {50, -10, 40}, {-10, -30, -30}, {-30, 20, -10}};
  for (const auto& c : cases) {
    auto e = battle({}, {});
    items::Item w1, w2;
    w1.speedPenalty = c.first;
    w2.speedPenalty = c.second;
    e->addWeaponSpeedPenalty(w1);
    e->addWeaponSpeedPenalty(w2);
    EXPECT_EQ(e->turnAttributes.totalDelay, c.total) << c.first << " " << c.second;
  }
}

TEST_F(CombatTest, AKillScoresByDangerAndAHarmlessKillerScoresNothing) {
  auto killer = make(MonsterType::Human, true), victim = make(MonsterType::Goblin, false);
  killer->dangerLevel = 2;
  victim->dangerLevel = 3;
  combat::addScore(*killer, *victim);
  EXPECT_DOUBLE_EQ(player->score, 15);
  killer->dangerLevel = 0;
  combat::addScore(*killer, *victim);
  EXPECT_DOUBLE_EQ(player->score, 15);
}

TEST_F(CombatTest, FlightSucceedsOnEveryRollAtTwiceTheFoesSpeedAndNeverAtFortuneMinusOne) {
  auto hero = make(MonsterType::Human, true);
  auto foe = make(MonsterType::Goblin, false);
  player->hero = {hero};
  hero->setStat(StatType::Speed, 20);
  foe->setStat(StatType::Speed, 10);
  hero->currentFortune = 1;
  auto e = battle({hero}, {foe});
  e->heroInAction = hero;
  {
    FixedDraws d({0.999});
    e->flee(player);
  }
  EXPECT_FALSE(e->active);
  hero->currentFortune = -1;
  auto again = battle({hero}, {foe});
  again->heroInAction = hero;
  // 0 is the lowest draw there is, so a failure here means the chance itself is nil.
  FixedDraws d({0});
  again->flee(player);
  EXPECT_TRUE(again->active);
  again->noEscape = true;
  again->flee(player);  // no draw: there is no way out
  EXPECT_TRUE(again->active);
}
