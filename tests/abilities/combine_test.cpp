// Combine: the share of health above the death threshold both ways, the
// entity's figures, its splitting alive or dead, and the refusal without
// anyone to combine with.
#include <gtest/gtest.h>

#include "abilities/combine.h"
#include "abilities/technique_fixture.h"
#include "actors/death_condition.h"
#include "combat/battle_conditions.h"
#include "magic/spell_tracker.h"
#include "support/fixed_draws.h"
#include "text/text.h"

namespace {

using Combine = TechniqueTest;

// Finds the first active effect of the given type whose condition targets this very actor,
// compared by address. Entries with an empty effect or condition are skipped, and null means the
// actor has none.
std::shared_ptr<magic::ConditionMold> conditionOn(const actors::Actor& a, SpellEffectType type) {
  for (const auto& [effect, c] : magic::SpellTracker::conditions())
    if (effect && effect->active && effect->holds(type) && c && c->target.get() == &a) return c;
  return nullptr;
}

// The share is (health / maximum - threshold) / (1 - threshold), held between 0 and 1. With a
// threshold of 0.2, 60 of 100 gives 0.4 / 0.8 = 0.5.
TEST_F(Combine, HealthAboveTheThresholdReadsAndSetsTheShareAboveIt) {
  auto a = make(MonsterType::Goblin, false);
  // The edge rows matter most: health under the threshold reads 0, health over the maximum reads
  // 1, and a threshold of 1 or a maximum of 0 gives 0 where a plain division would have no answer.
  struct Case {
    double maxHP, threshold, hp, share;
  } cases[] = {
      {100, 0.2, 100, 1},  {100, 0.2, 60, 0.5}, {100, 0.2, 20, 0}, {100, 0.2, 5, 0},
      {100, 0.2, 130, 1},  {100, 1, 100, 0},    {0, 0.2, 0, 0},    {100, 0, 25, 0.25},
  };
  for (const auto& c : cases) {
    a->maxHP = c.maxHP;
    a->threshold = c.threshold;
    a->hp = c.hp;
    EXPECT_DOUBLE_EQ(abilities::healthAboveThreshold(*a), c.share) << c.maxHP << " " << c.threshold << " " << c.hp;
  }
  a->setNewHpMaximum(100);
  a->threshold = 0.2;
  auto useless = a->body.front();
  useless->useless = true;
  useless->hp = 1;
  // The inverse of the reading: 0.2 + 0.5 x 0.8 = 0.6 of the maximum, so 60. Each usable part is
  // set to 0.6 of its own maximum, while a useless part keeps what it had.
  abilities::setHealthAboveThreshold(*a, 0.5);
  EXPECT_DOUBLE_EQ(a->hp, 60);
  EXPECT_DOUBLE_EQ(useless->hp, 1);
  for (const auto& p : a->body) {
    if (p == useless) continue;
    EXPECT_NEAR(p->hp, 0.6 * p->maxHP, 1e-9) << p->name;
  }
}

// Three goblins with figures picked so that sum, largest and mean all differ. Speeds of 9, 12 and
// 15, for example, give 36, 15 and 12, so a wrong rule cannot pass by chance.
class CombineBattle : public TechniqueTest {
 protected:
  void SetUp() override {
    // The base class has to be set up before the first fighter is made.
    TechniqueTest::SetUp();
    hero = make(MonsterType::Human, true);
    for (int i = 0; i < 3; ++i) goblins.push_back(make(MonsterType::Goblin, false));
    const double sizes[] = {2, 3, 5}, hps[] = {40, 50, 60}, strengths[] = {10, 20, 30};
    const double coordinations[] = {7, 9, 8}, speeds[] = {9, 12, 15};
    const int32_t levels[] = {1, 4, 2};
    for (size_t i = 0; i < 3; ++i) {
      auto& g = goblins[i];
      g->setSize(sizes[i]);
      g->setNewHpMaximum(hps[i]);
      g->setStat(StatType::Strength, strengths[i]);
      g->setStat(StatType::Intelligence, strengths[i] / 10);
      g->setStat(StatType::Coordination, coordinations[i]);
      g->setStat(StatType::Speed, speeds[i]);
      g->experienceLevel = levels[i];
    }
    // Hide is shared at different levels and Bash belongs to one goblin alone, which covers both
    // ways a skill can reach the entity.
    giveSkill(goblins[0], SkillType::Hide, 2);
    giveSkill(goblins[1], SkillType::Hide, 4);
    giveSkill(goblins[2], SkillType::Bash, 1);
    goblins[0]->abilityPoints = 3;
    e = turn({hero}, goblins, goblins[0]);
    ability.host = goblins[0];
  }
  // A failed ASSERT returns from this helper only, and the calling test carries on after it.
  void combine() {
    SameDraws d(0);
    ability.act(aim(*e, goblins[0], nullptr));
    ASSERT_FALSE(ability.aborted);
    ASSERT_TRUE(ability.entity);
  }

  std::shared_ptr<actors::Actor> hero;
  combat::ActorList goblins;
  std::unique_ptr<combat::Encounter> e;
  abilities::AbilityCombine ability;
};

TEST_F(CombineBattle, TheEntityTakesItsFiguresFromTheMembersAndTheirPlaceInTheBattle) {
  // Read before combining, because the members' entries are gone from the battle afterwards.
  int32_t lastDelay = 0;
  for (const auto& c : e->enemyCombatants) lastDelay = std::max(lastDelay, c->delay);
  combine();
  const auto& x = *ability.entity;
  struct Row {
    const char* rule;
    double got, want;
  } rows[] = {
      {"size: half the sum", x.size(), 5},
      {"hit points: the sum", x.maxHP, 150},
      {"strength: the sum", x.currentStrength, 60},
      {"intelligence: the sum", x.currentIntelligence, 6},
      {"level: the largest", static_cast<double>(x.experienceLevel), 4},
      {"coordination: the largest", x.currentCoordination, 9},
      {"speed: the mean", x.speed(), 12},
      {"a shared skill: the higher level", static_cast<double>(x.race->skills.at(SkillType::Hide)->level), 4},
      {"a skill of one: copied", static_cast<double>(x.race->skills.at(SkillType::Bash)->level), 1},
      {"whole members: whole entity", abilities::healthAboveThreshold(x), 1},
      {"AP paid", static_cast<double>(goblins[0]->abilityPoints), 0},
  };
  // The size, for example, is (2 + 3 + 5) / 2 = 5, and the three ability points are all spent.
  for (const auto& r : rows) EXPECT_DOUBLE_EQ(r.got, r.want) << r.rule;
  EXPECT_EQ(x.id, goblins[0]->id);
  EXPECT_TRUE(x.isPhantom);
  EXPECT_TRUE(x.named);
  EXPECT_EQ(x.firstName(), text::text("magic.abilities.combine.blobName", {{"race", goblins[0]->race->name}}));
  // The members leave the battle; the entity waits after the last of them.
  ASSERT_EQ(e->enemyCombatants.size(), 1u);
  EXPECT_EQ(e->enemyCombatants[0]->fighter, ability.entity);
  EXPECT_EQ(e->enemyCombatants[0]->delay, lastDelay);
  // The list of foes is kept apart from the combatants, so both must swap the members for the
  // entity.
  EXPECT_EQ(e->foes, combat::ActorList{ability.entity});
  EXPECT_TRUE(combat::effectOn(SpellEffectType::Combine, x));
  EXPECT_EQ(conditionOn(x, SpellEffectType::Combine)->activeTurns, abilities::COMBINE_TURNS);
}

// The entity's death is set by hand, and clearing its conditions is what ends Combine. The split
// then finds a dead entity and kills the members instead of returning them.
TEST_F(CombineBattle, ADeadEntityKillsEveryMemberWithTheCombinedPrecondition) {
  combine();
  auto entity = ability.entity;
  entity->deathDetails = std::make_shared<actors::DeathCondition>();
  entity->dead = true;
  tracker().clearDeathConditions(*entity);
  const std::string precondition = text::text("magic.abilities.combine.precondition", {{"name", entity->name()}});
  // Guards the comparison below: if the text were missing, both sides could hold the same wrong
  // string and still agree.
  EXPECT_NE(precondition.find("combined into"), std::string::npos);
  for (const auto& g : goblins) {
    EXPECT_TRUE(g->dead);
    ASSERT_TRUE(g->deathDetails);
    EXPECT_EQ(g->deathDetails->preconditions, std::vector<std::string>{precondition});
    EXPECT_DOUBLE_EQ(abilities::healthAboveThreshold(*g), 0);
  }
  // Only the members are counted, since the entity was marked dead directly.
  EXPECT_EQ(killed.size(), 3u);
  EXPECT_TRUE(said(text::text("magic.abilities.combine.collapsesWithMakers", {{"name", entity->name()}})));
  EXPECT_FALSE(combat::effectOn(SpellEffectType::Combine, *entity));
}

// Every member returns with the entity's full share of 0.4, not a third of it, applied above its
// own threshold.
TEST_F(CombineBattle, ALivingSplitSharesItsFractionAndTheMembersReturnAfterTheLast) {
  combine();
  auto entity = ability.entity;
  abilities::setHealthAboveThreshold(*entity, 0.4);
  e->enemyCombatants[0]->delay = 300;
  auto c = conditionOn(*entity, SpellEffectType::Combine);
  ASSERT_TRUE(c);
  {
    // One draw for each member, in order. With the entity's delay at 300, a draw of 0.2 adds 300 x
    // 0.2 x 0.3 = 18 and gives 318, 0.1 adds 9, and 0 adds nothing.
    FixedDraws d({0.2, 0.1, 0});
    c->remove();
  }
  // L + the whole part of L x a draw in [0, 0.3): draws 0.2, 0.1, 0.
  ASSERT_EQ(e->enemyCombatants.size(), 3u);
  const int32_t want[] = {318, 309, 300};
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(e->enemyCombatants[i]->fighter, goblins[i]);
    EXPECT_EQ(e->enemyCombatants[i]->delay, want[i]);
    EXPECT_NEAR(abilities::healthAboveThreshold(*goblins[i]), 0.4, 1e-9);
  }
  // The turn queue is searched as well, for an entry left there would still give the vanished
  // entity a turn.
  for (const auto& entry : e->turnBasedQueue.combatants) EXPECT_NE(entry->fighter, entity);
  EXPECT_TRUE(said(text::text("magic.abilities.combine.breakingApart", {{"name", entity->name()}})));
}

// The dead do not count as partners, so the last goblin is refused before any points are paid or
// any entry leaves the battle.
TEST_F(CombineBattle, WithNoOneLeftItCostsNothing) {
  goblins[1]->dead = goblins[2]->dead = true;
  EXPECT_TRUE(ability.shouldNotBeUsed(e.get()));
  ability.act(aim(*e, goblins[0], nullptr));
  EXPECT_TRUE(ability.aborted);
  EXPECT_EQ(goblins[0]->abilityPoints, 3);
  EXPECT_TRUE(said(goblins[0]->name() + " has no one to combine with."));
  EXPECT_EQ(e->enemyCombatants.size(), 3u);
}

TEST_F(CombineBattle, FuryWaitsUntilAMemberIsHurtAndSavedMemoriesWithoutABattleSplitIntoNothing) {
  ability.fury = true;
  EXPECT_TRUE(ability.shouldNotBeUsed(e.get()));
  // The wound is on another member, not the host, so fury has to look at the whole group.
  abilities::setHealthAboveThreshold(*goblins[1], 0.5);
  EXPECT_FALSE(ability.shouldNotBeUsed(e.get()));
  // A loaded copy holds members but no battle: splitting does nothing.
  abilities::AbilityCombine loaded;
  loaded.entity = make(MonsterType::Goblin, false);
  loaded.entityMadeFrom = goblins;
  // With no battle to return them to, the members are left exactly as they are, and the running
  // battle keeps its three entries.
  loaded.remove();
  for (const auto& g : goblins) EXPECT_FALSE(g->dead);
  EXPECT_EQ(e->enemyCombatants.size(), 3u);
}

}  // namespace
