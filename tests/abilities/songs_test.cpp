// The bard's songs through their one pipeline: the resistance threshold,
// one turn cost for the whole side, and who each song passes by.
#include <gtest/gtest.h>

#include "abilities/songs.h"
#include "abilities/technique_fixture.h"
#include "combat/battle_conditions.h"
#include "magic/condition_mold.h"
#include "magic/regeneration.h"
#include "magic/spell_tracker.h"
#include "support/fixed_draws.h"

namespace {

using Songs = TechniqueTest;

// The rows fit one rule: a song level takes 0.05 off the base, then a singer without Instruments
// has the result multiplied by 1.5 and capped at 0.95, while one who has them loses 0.025 for each
// rank above the first. So 0.5 at level 1 gives 0.45, rank 5 brings that to 0.45 - 4 * 0.025 =
// 0.35, and 0.9 at level 0 gives 1.35, cut to 0.95.
TEST_F(Songs, TheResistanceThresholdFallsWithTheSongAndTheInstrument) {
  struct Case {
    double base;
    int32_t level, instruments;  // instruments 0: none
    double threshold;
  } cases[] = {
      {0.5, 1, 0, 0.675},  // 0.45 and half again
      {0.5, 1, 1, 0.45},
      {0.5, 1, 5, 0.35},
      {0.3, 1, 0, 0.375},
      {0.5, 0, 0, 0.75},
      {0.9, 0, 0, 0.95},  // never above 0.95 without an instrument
  };
  for (const auto& c : cases) {
    auto bard = make(MonsterType::Human, true);
    // Zero means no skill entry at all, so that hasInstruments() picks the half-again case.
    if (c.instruments) giveSkill(bard, SkillType::Instruments, c.instruments);
    EXPECT_NEAR(abilities::songResistance(c.base, c.level, abilities::hasInstruments(*bard),
                                          abilities::instrumentRank(*bard)),
                c.threshold, 1e-12)
        << c.base << " " << c.level << " " << c.instruments;
  }
}

TEST_F(Songs, ASongCostsOneTurnWhateverTheNumberOfTargets) {
  for (int32_t friends : {0, 2}) {
    // Without this the second pass would begin with the first pass's conditions still tracked.
    tracker().reinitialize();
    auto bard = make(MonsterType::Human, true);
    // One point pays for one use, so the zero at the end shows that extra friends are not charged
    // for.
    bard->abilityPoints = 1;
    giveSkill(bard, SkillType::BattleSong, 1);
    combat::ActorList heroes = {bard};
    for (int32_t i = 0; i < friends; ++i) heroes.push_back(make(MonsterType::Human, true));
    auto e = turn(heroes, {make(MonsterType::Goblin, false)}, bard);
    // Installed before computeDelay(), so that the expected cost and the song's own cost rest on
    // the same draw.
    SameDraws d(0);
    int32_t before = delayOf(*e);
    int32_t cost = e->computeDelay(bard->speed(), 200);
    abilities::AbilityBattleSong song;
    song.host = bard;
    song.act(aim(*e, bard, nullptr));
    EXPECT_EQ(delayOf(*e), before + cost) << friends;
    for (const auto& h : heroes) {
      EXPECT_TRUE(combat::effectOn(SpellEffectType::BattleSong, *h));
      auto c = combat::firstConditionOn(*h, [](const magic::ConditionMold&) { return true; });
      ASSERT_TRUE(c);
      EXPECT_EQ(c->activeTurns, 2);  // 1 + a draw in [1, 1)
    }
    EXPECT_EQ(bard->abilityPoints, 0);
  }
}

// A foe resists when its draw is below the threshold: a draws 0.3749 against 0.375 and stays
// awake, b draws exactly 0.375 and falls asleep. The fixed draws are used up in order, so a draw
// added or dropped in the song shifts the later values onto other questions.
TEST_F(Songs, SirenAndSoothingSongsLetEachFoeResistByTheThreshold) {
  auto bard = make(MonsterType::Human, true);
  bard->abilityPoints = 2;
  giveSkill(bard, SkillType::BardSleep, 1);
  auto a = make(MonsterType::Goblin, false), b = make(MonsterType::Goblin, false);
  auto e = turn({bard}, {a, b}, bard);
  // Soothing at level 1 without Instruments: 0.375. The turn cost's
  // spread, then per foe its own resistance (one draw, passed at 0.999)
  // and the threshold; then the lost turns of the one asleep.
  FixedDraws d({0, 0.999, 0.3749, 0.999, 0.375, 0, 0, 0, 0, 0});
  abilities::AbilityBardSleep song;
  song.host = bard;
  song.act(aim(*e, bard, nullptr));
  EXPECT_TRUE(said(a->name() + " resists the song!"));
  EXPECT_FALSE(combat::effectOn(SpellEffectType::Sleep, *a));
  ASSERT_TRUE(combat::effectOn(SpellEffectType::Sleep, *b));
  auto sleep = combat::firstConditionOn(*b, [](const magic::ConditionMold& c) { return c.missesTurn; });
  ASSERT_TRUE(sleep);
  EXPECT_EQ(sleep->missedTurns, 2);
}

TEST_F(Songs, MendingSongPassesByTheUndeadAndTheMendingAndIsRefusedWithNoOneLeft) {
  auto bard = make(MonsterType::Human, true);
  auto bones = make(MonsterType::Human, true), mending = make(MonsterType::Human, true);
  // Two points, so that the second song is refused for want of targets and not for want of points.
  bard->abilityPoints = 2;
  bones->undead = UndeadType::Skeleton;
  magic::ConditionRegeneration regen;
  tracker().trackCondition(regen.apply(mending));
  auto e = turn({bard, bones, mending}, {make(MonsterType::Goblin, false)}, bard);
  SameDraws d(0);
  abilities::AbilityBardRegen song;
  song.host = bard;
  // The check runs before preferredTarget is read. The bard is the one hero left to mend, since
  // bones is undead and mending already regenerates.
  ASSERT_FALSE(song.shouldNotBeUsed(e.get()));
  EXPECT_EQ(song.preferredTarget.lock(), bard);
  song.act(aim(*e, bard, nullptr));
  EXPECT_TRUE(combat::effectOn(SpellEffectType::Regeneration, *bard));
  EXPECT_FALSE(combat::effectOn(SpellEffectType::Regeneration, *bones));
  EXPECT_EQ(bard->abilityPoints, 1);

  // Taken after the first song, whose own delay is already in it; the refused one must add
  // nothing.
  int32_t before = delayOf(*e);
  abilities::AbilityBardRegen again;
  again.host = bard;
  again.act(aim(*e, bard, nullptr));
  EXPECT_TRUE(again.aborted);
  EXPECT_TRUE(said("Song failed. There are no targets for this effect."));
  EXPECT_EQ(bard->abilityPoints, 1);
  EXPECT_EQ(delayOf(*e), before);
}

}  // namespace
