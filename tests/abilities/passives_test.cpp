// The passive techniques on the battle's attack events, and the thief's
// sense for hidden doors on a step.
#include <gtest/gtest.h>

#include "abilities/passives.h"
#include "actors/player.h"
#include "abilities/technique_fixture.h"
#include "dungeon/dungeon.h"
#include "magic/marker_conditions.h"
#include "magic/seams.h"
#include "support/fixed_draws.h"

namespace {

using Passives = TechniqueTest;

TEST_F(Passives, DoubleAttackStrikesAgainByItsChanceAndAChainEndsAfterTwentyBlows) {
  // Only player characters may take damage, so the goblin should not fall before the chain reaches
  // its limit.
  magic::seams().mayTakeDamage.set([](const actors::Actor& a) { return a.isPlayerCharacter(); });
  struct Case {
    int32_t level;
    double draw;
    bool jobs;
    size_t blows;  // one plain blow and the extra ones
  } cases[] = {
      {2, 0.1, true, 21},     // every extra blow fires again, until the chain stops
      {2, 0.1001, true, 1},   // just above 0.05 x 2
      {1, 0.05, true, 21},
      {1, 0.0501, true, 1},
      {2, 0.0, false, 1},     // a fighter without jobs: nothing
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.level << " " << c.draw << " " << c.jobs);
    struck.clear();
    auto hero = make(MonsterType::Human, true);
    hero->equip(sword());
    giveSkill(hero, SkillType::DoubleAttack, c.level);
    auto passive = on<abilities::AbilityDoubleAttack>(hero);
    if (c.jobs) {
      giveJob(hero, JobType::Fighter);
      hero->job[0]->abilities.push_back(passive);
    } else {
      // The passive is still held, and a draw of 0.0 would pass the chance, so the single blow in
      // this case is due to the missing job.
      hero->race->abilities.push_back(passive);
    }
    auto foe = make(MonsterType::Goblin, false);
    auto e = turn({hero}, {foe}, hero);
    // The same number answers every draw, so a chain either never starts or runs on to its limit.
    SameDraws d(c.draw);
    auto blow = combat::newAttackAttributes();
    blow.attacker = hero;
    blow.defender = foe;
    blow.encounter = e.get();
    e->fight(blow);
    EXPECT_EQ(blowsAt(foe), c.blows);
  }
}

// Both techniques work on the encounter's shared damageMultiplier, which has to be set back to 1
// before each case. The critical hit adds to it by chance, the sneak attack needs no draw.
TEST_F(Passives, CriticalHitAndSneakAttackRaiseTheBlowsMultiplier) {
  auto thief = make(MonsterType::Human, true);
  giveJob(thief, JobType::Thief);
  auto foe = make(MonsterType::Goblin, false);
  auto e = turn({thief}, {foe}, thief);
  combat::EncounterEventArgs blow(foe, thief);
  // The draw may equal the chance. From level 1 to level 5 the bound rises from 0.21 to 0.25 and
  // the bonus from 1.0 to 1.4, so the multiplier ends at 2 or 2.4.
  struct Critical {
    int32_t level;
    double draw;
    double added;  // 0: no critical blow
  } crits[] = {{1, 0.21, 1.0}, {1, 0.2101, 0}, {5, 0.25, 1.4}, {5, 0.2501, 0}};
  for (const auto& c : crits) {
    giveSkill(thief, SkillType::CriticalHit, c.level);
    e->damageMultiplier = 1;
    e->criticalHit = false;
    FixedDraws d({c.draw});
    on<abilities::AbilityCriticalHit>(thief)->onEncounterEvent(e.get(), blow);
    EXPECT_NEAR(e->damageMultiplier, 1 + c.added, 1e-12) << c.level << " " << c.draw;
    EXPECT_EQ(e->criticalHit, c.added > 0);
  }
  // Another attacker's blow is not the thief's.
  e->damageMultiplier = 1;
  {
    FixedDraws none({});
    // The arguments are swapped: the foe strikes the thief, and the thief's passive must leave the
    // multiplier alone without drawing.
    on<abilities::AbilityCriticalHit>(thief)->onEncounterEvent(e.get(), combat::EncounterEventArgs(thief, foe));
  }
  EXPECT_DOUBLE_EQ(e->damageMultiplier, 1);

  giveSkill(thief, SkillType::SneakAttack, 2);
  auto sneak = on<abilities::AbilitySneakAttack>(thief);
  // Being hidden is not enough: a foe in the defensive stance is not caught out, and only the last
  // row gets the 3.5 of level 2.
  struct Sneak {
    bool hidden;
    Stance stance;
    double multiplier;
  } sneaks[] = {{false, Stance::None, 1}, {true, Stance::Defensive, 1}, {true, Stance::None, 3.5}};
  for (const auto& s : sneaks) {
    // Drops the hidden condition left by the row before.
    tracker().reinitialize();
    if (s.hidden) {
      magic::ConditionHidden hider;
      tracker().trackCondition(hider.apply(thief));
    }
    foe->stance = s.stance;
    e->damageMultiplier = 1;
    FixedDraws none({});
    sneak->onEncounterEvent(e.get(), blow);
    EXPECT_DOUBLE_EQ(e->damageMultiplier, s.multiplier) << s.hidden;
  }
}

TEST_F(Passives, SenseSecretsRevealsHiddenNeighboursOnTheGridAndSkipsTheEdge) {
  auto thief = make(MonsterType::Human, true);
  giveSkill(thief, SkillType::SenseSecrets, 1);
  thief->currentFortune = 1;
  player->hero = {thief};
  // The step carries only the dungeon, so the sense has to find the party's position through the
  // thief's player.
  thief->controlledBy = player;
  auto floor = std::make_shared<dungeon::Dungeon>();
  floor->inflatedGrid = dungeon::Grid<dungeon::Cell>(3, 3);
  floor->inflatedGrid(1, 0).hidden = true;  // north of the party
  floor->inflatedGrid(0, 1).hidden = true;  // west
  floor->inflatedGrid(2, 2).hidden = true;  // diagonal: never looked at
  player->position = {1, 1};
  auto sense = on<abilities::AbilitySenseSecret>(thief);
  magic::AbilityAttributes step;
  step.dungeon = floor;
  {
    FixedDraws d({0.3001});  // above (0.15 + 0.15) x 1
    sense->act(step);
  }
  EXPECT_TRUE(floor->inflatedGrid(1, 0).hidden);
  spoken.clear();
  {
    // One draw decides the whole step: with (0.15 + 0.15) x 1 = 0.3 a draw of 0.3 still succeeds,
    // and both hidden neighbours open together.
    FixedDraws d({0.3});
    sense->act(step);
  }
  EXPECT_FALSE(floor->inflatedGrid(1, 0).hidden);
  EXPECT_FALSE(floor->inflatedGrid(0, 1).hidden);
  EXPECT_TRUE(floor->inflatedGrid(2, 2).hidden);
  EXPECT_EQ(player->unexploredCellsHere().size(), 2u);
  EXPECT_TRUE(said(thief->name() + " notices a hidden passage nearby."));

  // At the corner the cells off the grid are passed by.
  player->position = {0, 0};
  // Hidden again, this cell is now the party's eastern neighbour. West and north of (0, 0) lie
  // outside the grid and must not be read.
  floor->inflatedGrid(1, 0).hidden = true;
  FixedDraws d({0.0});
  sense->act(step);
  EXPECT_FALSE(floor->inflatedGrid(1, 0).hidden);
}

}  // namespace
