// Levels: the silent raise of creation, a hero's spoken level, boss
// promotion, ability points and the health ratio.
#include <gtest/gtest.h>

#include <cmath>

#include "actor_fixture.h"
#include "actors/job.h"
#include "content/lookups.h"
#include "core/random.h"
#include "text/text.h"

namespace {

using actors::Actor;
using actors::makeJob;

using LevelTest = ActorTest;

// Builds an actor from a fixed seed and gives it a loaded Fighter job, the base for most checks of
// how actors grow. Levels come by three routes: levelUp speaks its gains and expects
// experienceLevel to be set by the caller beforehand, setLevel raises the number itself and stays
// silent, and makeBoss doubles stats before it adds levels. The job must be loaded first, because
// the rises in strength, hit points and skills come from it. The last tests turn to what moves
// between levels: ability points regained over turns, and the health ratio.
std::shared_ptr<Actor> fighter(MonsterType type, bool hero) {
  auto a = core::withSeed(11, [&] { return actors::newBareActor(*actors::monsterTemplate(type), hero); });
  a->job[0] = makeJob(JobType::Fighter, true, a);
  a->job[0]->loadJobAbilities(a);
  return a;
}

TEST_F(LevelTest, AFightersLevelSpeaksItsGainsAndOffersASecondJobAtTwo) {
  auto a = fighter(MonsterType::Dwarf, true);
  // The gains read the stats after the level's awards: strength 0.9 + 0.1.
  a->setStat(StatType::Strength, 0.9);
  a->setStat(StatType::Intelligence, 1);
  // With strength at 1 after the award, the gain is 110 * 0.05 * 1 = 5.5. The spoken line drops
  // the fraction and says 5, while the maximum keeps it and becomes 115.5.
  a->setNewHpMaximum(110);
  std::string name = a->name();
  // levelUp reads this number to decide on the second job, so it has to be set before the call.
  a->experienceLevel = 2;
  a->levelUp();
  EXPECT_EQ(spoken, (std::vector<std::string>{
                        text::text("actors.levelUp.attributes", {{"name", name}}),
                        text::text("actors.levelUp.hitPoints", {{"points", 5}}),
                        text::text("actors.levelUp.magicPoints", {{"points", 1}}),
                        text::text("actors.levelUp.skillPoints", {{"name", name}, {"count", 1}}),
                        text::text("actors.levelUp.secondJob", {{"name", name}}),
                    }));
  EXPECT_DOUBLE_EQ(a->maxHP, 115.5);
  EXPECT_EQ(a->hp, a->maxHP);  // healed by the new maximum
  EXPECT_EQ(a->maxMP, 21);
  EXPECT_EQ(a->mp, 20);  // mana is not refilled
  EXPECT_DOUBLE_EQ(a->strength(), 1);
  EXPECT_EQ(a->skillPoints, 1);
  EXPECT_TRUE(a->canChooseSecondJob);

  spoken.clear();
  // The flag is cleared by hand so that the check below can show that level 3 does not set it
  // again.
  a->canChooseSecondJob = false;
  a->experienceLevel = 3;
  a->levelUp({});
  // The same lines as at level 2 without the offer of a second job.
  EXPECT_EQ(spoken.size(), 4u);
  EXPECT_EQ(spoken.back(), text::text("actors.levelUp.skillPoints", {{"name", name}, {"count", 1}}));
  EXPECT_FALSE(a->canChooseSecondJob);

  // Given gains replace the computed ones.
  spoken.clear();
  // Hit points come first, magic points second. Both are cut and not rounded when spoken: 7.9 is
  // said as 7 and 3.6 as 3.
  a->levelUp({7.9, 3.6});
  EXPECT_EQ(spoken[1], text::text("actors.levelUp.hitPoints", {{"points", 7}}));
  EXPECT_EQ(spoken[2], text::text("actors.levelUp.magicPoints", {{"points", 3}}));
}

TEST_F(LevelTest, ATrainedJobRaisesEverySkillInsteadOfGivingPoints) {
  auto a = fighter(MonsterType::Human, true);
  a->job[0]->trained = true;
  a->experienceLevel = 3;
  a->levelUp();
  const auto& swords = **a->job[0]->skills.get(SkillType::Swords);
  // A single call takes the skill from 1 to 3, so its level is worked out from experienceLevel.
  // Adding one per call would give 2.
  EXPECT_EQ(swords.level, 3);  // initial 1 + level 3 - 1
  EXPECT_EQ(spoken.back(), text::text("actors.levelUp.everySkill", {{"name", a->name()}}));
  EXPECT_EQ(a->skillPoints, 0);
}

TEST_F(LevelTest, AJoblessCreaturesRacialSkillsRiseEveryFourthLevel) {
  // No job is assigned here, so growth comes from the species' own row and not from a job's
  // awards.
  auto spider = core::withSeed(2, [] { return actors::newBareActor(*actors::monsterTemplate(MonsterType::Spider)); });
  ASSERT_EQ(spider->race->skills.size(), 2u);
  auto& web = **spider->race->skills.get(SkillType::Web);
  auto& unarmed = **spider->race->skills.get(SkillType::Unarmed);
  // A skill at its maximum cannot rise. With Web out of the running, Unarmed is the only one left
  // to improve, which makes the spoken line predictable.
  web.level = web.maxLevel;
  int before = unarmed.level;
  const db::MonsterGrowthRow* growth = db::monsterGrowthRow(MonsterType::Spider);
  ASSERT_NE(growth, nullptr);
  for (int32_t level = 2; level <= 8; ++level) {
    spoken.clear();
    spider->experienceLevel = level;
    double hpBefore = spider->maxHP;
    spider->levelUp();
    // Strength is read after levelUp, because the gain uses the value the new level has already
    // raised.
    EXPECT_NEAR(spider->maxHP, hpBefore + hpBefore * growth->hp_growth * spider->strength(), 1e-9);
    bool rises = level % 4 == 0;
    EXPECT_EQ(spoken.size(), rises ? 3u : 2u) << level;
    if (rises) {
      EXPECT_EQ(spoken.back(),
                text::text("actors.levelUp.skillImproved", {{"name", "Giant Spider"}, {"skill", unarmed.spokenName()}}));
    }
  }
  // Levels 2 to 8 hold two multiples of four, 4 and 8, so the skill rises twice.
  EXPECT_EQ(unarmed.level, before + 2);
  EXPECT_EQ(web.level, web.maxLevel);
  EXPECT_EQ(spider->skillPoints, 0);
}

TEST_F(LevelTest, SetLevelRaisesSilentlyAndAlwaysRefillsThePoints) {
  auto a = fighter(MonsterType::Goblin, false);
  a->baseDangerLevel = 1;
  double strength = a->strength();
  double maxHP = a->maxHP;
  a->setLevel(3);
  EXPECT_EQ(a->experienceLevel, 3);
  EXPECT_DOUBLE_EQ(a->strength(), strength + 0.2);
  // The gains compound. Each level multiplies the maximum by the strength reached at that level,
  // first + 0.1 and then + 0.2, so one step with the final strength would give another result.
  double expected = maxHP * (1 + 0.05 * (strength + 0.1));
  expected *= 1 + 0.05 * (strength + 0.2);
  EXPECT_NEAR(a->maxHP, expected, 1e-9);
  EXPECT_EQ((*a->job[0]->skills.get(SkillType::Swords))->level, 3);
  EXPECT_TRUE(spoken.empty());
  // Danger is the base plus a fifth of the base per level: 1 + 0.2 * 3 = 1.6.
  EXPECT_DOUBLE_EQ(a->dangerLevel, 1 + 1 * 0.2 * 3);

  // At or below the current level: no stat changes, but points come back.
  a->hp = 1;
  a->mp = 0;
  a->abilityPoints = 0;
  a->baseDangerLevel = 2;
  // The request is below the current level 3, which stays. Danger is still worked out again, from
  // the new base and the level kept: 2 + 2 * 0.2 * 3 = 3.2.
  a->setLevel(2);
  EXPECT_EQ(a->experienceLevel, 3);
  EXPECT_DOUBLE_EQ(a->strength(), strength + 0.2);
  EXPECT_EQ(a->hp, a->maxHP);
  EXPECT_EQ(a->mp, a->maxMP);
  EXPECT_EQ(a->abilityPoints, a->abilityPointsMax);
  EXPECT_DOUBLE_EQ(a->dangerLevel, 2 + 2 * 0.2 * 3);

  // A friendly species' danger grows faster.
  auto dwarf = fighter(MonsterType::Dwarf, false);
  dwarf->baseDangerLevel = 1;
  dwarf->setLevel(1);
  // At level 1 this species adds half its base, where the goblin's rate would give 1.2.
  EXPECT_DOUBLE_EQ(dwarf->dangerLevel, 1.5);
}

TEST_F(LevelTest, ABossIsPromotedOnceTwoLevelsUpWithDoubledHitPoints) {
  auto a = fighter(MonsterType::Goblin, false);
  // The challenge is set to a known value below Boss, since an actor that is already a boss is
  // left alone, as the second call shows.
  a->challenge = ChallengeType::Normal;
  a->baseDangerLevel = 1;
  double strength = a->strength(), speed = a->speed(), maxHP = a->maxHP;
  core::withSeed(4, [&] { a->makeBoss(); });
  EXPECT_EQ(a->challenge, ChallengeType::Boss);
  EXPECT_EQ(a->experienceLevel, 3);
  // Doubling comes before the two levels, so their awards of 0.1 each are not doubled.
  EXPECT_DOUBLE_EQ(a->strength(), strength * 2 + 0.2);
  EXPECT_DOUBLE_EQ(a->speed(), speed * 1.2);
  double expected = maxHP * 2;  // doubled before the two levels' awards
  // With 100 hit points and strength 1 the steps are 200, then 200 * 1.105 = 221, then 221 * 1.11
  // = 245.31.
  expected *= 1 + 0.05 * (strength * 2 + 0.1);
  expected *= 1 + 0.05 * (strength * 2 + 0.2);
  EXPECT_NEAR(a->maxHP, expected, 1e-9);
  EXPECT_TRUE(a->named);
  EXPECT_FALSE(a->firstName_.empty());
  EXPECT_FALSE(a->lastName.empty());
  EXPECT_EQ(a->name(), a->firstName_ + " " + a->lastName);
  EXPECT_DOUBLE_EQ(a->baseDangerLevel, 1.2);

  std::string name = a->name();
  double after = a->maxHP;
  // Promoting a boss again must change nothing, or repeated calls would keep doubling its hit
  // points and renaming it.
  a->makeBoss();
  EXPECT_EQ(a->experienceLevel, 3);
  EXPECT_EQ(a->maxHP, after);
  EXPECT_EQ(a->name(), name);
}

TEST_F(LevelTest, AbilityPointsComeBackEverySeventhTurn) {
  auto a = fighter(MonsterType::Human, true);
  // 3 lies below the Fighter's maximum of 5, which leaves room for a point to return.
  a->abilityPoints = 3;
  for (int turn = 1; turn <= 6; ++turn) a->advanceTurnForAbilityPoints();
  EXPECT_EQ(a->abilityPoints, 3);
  EXPECT_TRUE(spoken.empty());
  a->advanceTurnForAbilityPoints();
  EXPECT_EQ(a->abilityPoints, 4);
  // The counter starts over once the point is given, so the next one takes another seven turns.
  EXPECT_EQ(a->turnsElapsedSinceLastAbilityPoint, 0);
  EXPECT_EQ(spoken, std::vector<std::string>{text::text("actors.status.abilityPointRestored", {{"name", a->name()}})});
  // The dead gain nothing and do not even count turns: the counter stays at 0.
  a->dead = true;
  a->advanceTurnForAbilityPoints();
  EXPECT_EQ(a->turnsElapsedSinceLastAbilityPoint, 0);
}

TEST_F(LevelTest, TheHealthRatioRunsFromUnhurtToTheDeathThreshold) {
  auto a = actors::defaultHuman();
  a->setNewHpMaximum(100);
  // The threshold is the share of the maximum at which the actor dies, here 60 of 100 hit points.
  // The ratio measures the loss against the 40 that can be lost: at 70 it is 30 / 40 = 0.75.
  a->threshold = 0.6;
  EXPECT_EQ(a->healthRatio(), 0);
  EXPECT_EQ(a->healthCondition(), text::text("actors.health.notInjured"));
  a->hp = 70;
  EXPECT_DOUBLE_EQ(a->healthRatio(), 0.75);
  EXPECT_EQ(a->healthCondition(), text::text("actors.health.criticallyInjured"));
  // A wounded fatal part can say more than the hit points do.
  a->hp = 100;
  auto head = a->body.front();
  // Only a fatal part is expected to weigh in, so the setup is checked before it is used.
  ASSERT_TRUE(head->fatal);
  head->hp = head->maxHP * 0.4;
  // The hit points are full and give 0, the head has lost 0.6 of its own, and the larger of the
  // two counts.
  EXPECT_DOUBLE_EQ(a->healthRatio(), 0.6);
  EXPECT_EQ(a->healthCondition(), text::text("actors.health.badlyInjured"));
  a->dead = true;
  EXPECT_EQ(a->healthCondition(), text::text("actors.health.dead"));
  // Saved actors may hold anything: no maximum, or numbers that are not.
  auto odd = actors::defaultHuman();
  odd->maxHP = 0;
  odd->hp = 0;
  for (const auto& p : odd->body) p->maxHP = 0;
  // With every maximum at 0 the ratio would divide by zero; it must come out as 0 instead.
  EXPECT_EQ(odd->healthRatio(), 0);
  odd->maxHP = std::nan("");
  EXPECT_EQ(odd->healthRatio(), 0);
  // An actor with no parts at all must still get a condition, here with the maximum still not a
  // number.
  odd->body.clear();
  EXPECT_EQ(odd->healthCondition(), text::text("actors.health.notInjured"));
}

}  // namespace
