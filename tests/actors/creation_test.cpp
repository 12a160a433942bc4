// Making actors: the default human, foes and heroes from their templates,
// step by step and draw by draw.
#include <gtest/gtest.h>

#include "actor_fixture.h"
#include "actors/actor_deps.h"
#include "actors/loader_tables.h"
#include "combat/ai.h"
#include "core/random.h"
#include "magic/ability_mold.h"
#include "page/callbacks.h"
#include "support/fixed_draws.h"
#include "text/text.h"

namespace {

using actors::Actor;

using CreationTest = ActorTest;

TEST_F(CreationTest, TheDefaultHumanHasAHumanoidBodyOf100MassAnd110HitPoints) {
  auto a = actors::defaultHuman();
  EXPECT_EQ(a->race->name, text::text("monsters.names.Human"));
  EXPECT_EQ(a->race->monsterType(), MonsterType::Human);
  EXPECT_EQ(a->race->creatureType, CreatureType::Humanoid);
  ASSERT_EQ(a->body.size(), 11u);
  EXPECT_DOUBLE_EQ(a->maxHP, 110);
  EXPECT_EQ(a->hp, a->maxHP);
  EXPECT_DOUBLE_EQ(a->mass(), 100);
  EXPECT_EQ(a->balanceMax, 40);
  EXPECT_EQ(a->maxCoord, 30);
  EXPECT_EQ(a->threshold, 0.6);
  EXPECT_EQ(a->fame, 100);
  // Average, not nothing: a hero of speed 0 waits twenty turns for each.
  EXPECT_DOUBLE_EQ(a->speed(), 1);
  EXPECT_DOUBLE_EQ(a->strength(), 1);
  EXPECT_DOUBLE_EQ(a->currentCoordination, 1);
  EXPECT_EQ(a->mp, 100);
  EXPECT_EQ(a->maxMP, 100);
  ASSERT_NE(a->ai, nullptr);
  // The race points back at its actor through a weak pointer, so the two do not keep each other
  // alive. It has to be set once the actor is held by a shared pointer.
  EXPECT_EQ(a->race->host.lock(), a);
}

// The draws of a Goblin's outfit: the weapon's id, no chest key, a
// buckler (rarity 0) for the arms and its id, nothing for torso and waist.
const std::vector<double> kGoblinOutfit{0.5, 0.9, 0.0, 0.5, 0.1, 0.1};

// A Goblin foe, every draw scripted: female, Fighter, no second job, gold.
TEST_F(CreationTest, AFoeIsMadeStepByStepFromItsTemplate) {
  // The order of the draws is part of what is tested. One draw more or less in the making of a foe
  // would shift all the later values, so a new random step has to be entered here at its place.
  // The script holds 25 draws: 1, 11, 4, 6 and 3.
  std::vector<double> draws{0.7};                    // 3. gender: female
  for (int i = 0; i < 11; ++i) draws.push_back(0.5);  // 4. eleven stats
  draws.insert(draws.end(), {0.5,                     // 12. threshold
                             0.5, 0.0,                // 13. has a job: the first of the Goblin's
                             0.9});                   //     no second job
  draws.insert(draws.end(), kGoblinOutfit.begin(), kGoblinOutfit.end());  // 13. then the outfit
  // The 0.1 is within the gold chance of 0.3, so a second draw sets the amount: 0.99 * 3 is 2.97,
  // rounded down to 2, plus 1 makes 3.
  draws.insert(draws.end(), {0.1, 0.99,               // 14. gold drops: 1 + floor(0.99 * 3)
                             0.75});                  // 15. id
  // Declared outside the block so that the foe outlives the scripted draws, which end with it.
  std::shared_ptr<Actor> a;
  {
    FixedDraws fixed(draws);
    a = actors::newActor(*tmpl(MonsterType::Goblin));
    // Checks that the script was used up. Together with the values below, this catches a step that
    // was left out and not only one that was added.
    EXPECT_EQ(fixed.used(), draws.size());
  }
  EXPECT_EQ(a->gender, Gender::Female);
  EXPECT_EQ(a->voiceSet, VoiceSet::Voice2);
  EXPECT_TRUE(a->usesAlternateVoice());
  EXPECT_DOUBLE_EQ(a->strength(), 0.6);
  EXPECT_DOUBLE_EQ(a->currentStrength, 0.6);
  EXPECT_DOUBLE_EQ(a->mass(), 60);
  EXPECT_DOUBLE_EQ(a->race->mass, 60);
  EXPECT_DOUBLE_EQ(a->maxHP, 100);
  EXPECT_DOUBLE_EQ(a->size(), 0.7);
  EXPECT_DOUBLE_EQ(a->threshold, 0.8);
  ASSERT_EQ(a->job.size(), 1u);
  EXPECT_EQ(a->job[0]->type, JobType::Fighter);
  EXPECT_TRUE(a->job[0]->primary);
  EXPECT_EQ(a->job[0]->host.lock(), a);
  EXPECT_EQ(a->maxMP, 20);
  EXPECT_EQ(a->gold, 3);
  // The last draw of 0.75 times 64000 is 48000, less 32000.
  EXPECT_EQ(a->id, 16000);
  EXPECT_EQ(a->body.size(), 11u);
  EXPECT_EQ(a->balanceMax, 40);
  EXPECT_EQ(a->coord, 30);
  EXPECT_EQ(a->groupType, GroupType::EvilHumanoid);
  EXPECT_EQ(a->ai->personality, Personality::Aggressive);
  EXPECT_EQ(a->nameType, NameType::Goblin);
  EXPECT_EQ(a->dangerLevel, 0.8);
  EXPECT_EQ(a->name(), text::text("actors.withJob", {{"race", "Goblin"}, {"job", "Fighter"}}));
}

TEST_F(CreationTest, AFoeMayTakeASecondJobFromTheRestOfItsSpeciesList) {
  // One draw for the gender and eleven for the stats, all low. The 0.2 gives a male where 0.7 gave
  // a female.
  std::vector<double> draws(12, 0.2);
  // In order: the threshold, having a job, which job, having a second job, and which one. The last
  // draw exists only because 0.1 passes the chance, where 0.9 in the test before stopped there.
  draws.insert(draws.end(), {0.5, 0.5, 0.0, 0.1, 0.0});  // second job: the first of the rest
  draws.insert(draws.end(), kGoblinOutfit.begin(), kGoblinOutfit.end());
  // A missed gold chance takes no second draw for the amount, so only the chance and the id are
  // left.
  draws.insert(draws.end(), {0.9, 0.5});
  FixedDraws fixed(draws);
  auto a = actors::newActor(*tmpl(MonsterType::Goblin));
  ASSERT_EQ(a->job.size(), 2u);
  EXPECT_EQ(a->job[0]->type, JobType::Fighter);
  // The Fighter, first in the list, is already taken, so a draw of 0.0 now lands on the second
  // entry.
  EXPECT_EQ(a->job[1]->type, actors::jobsOfSpecies(MonsterType::Goblin)[1]);
  EXPECT_FALSE(a->job[1]->primary);
  EXPECT_EQ(a->gender, Gender::Male);
  EXPECT_EQ(a->gold, 0);  // 0.9 misses the 0.3 chance
}

TEST_F(CreationTest, AHeroUsesTheHeroRangesAndTheHeroThreshold) {
  auto row = tmpl(MonsterType::Dwarf);
  // Ranges of a single value make the outcome independent of the seed. The ordinary range of 1 to
  // 1 is there to be noticed: a hero built from it would have 1 hit point instead of 200.
  row->hpMaxRangeAsPC = core::FloatRange(200, 200);
  row->hpMaxRange = core::FloatRange(1, 1);
  row->strengthRangeAsPC = core::FloatRange(2, 2);
  auto hero = core::withSeed(7, [&] { return actors::newBareActor(*row, true); });
  EXPECT_DOUBLE_EQ(hero->maxHP, 200);
  EXPECT_DOUBLE_EQ(hero->race->maxHP, 200);
  EXPECT_EQ(hero->race->hpRange, core::FloatRange(200, 200));
  EXPECT_DOUBLE_EQ(hero->strength(), 2);
  EXPECT_EQ(hero->threshold, 0.6);
  EXPECT_TRUE(hero->race->skills.contains(SkillType::IronSkin));
  // A bare actor has an entry in its job list without having a job, so the length of the list must
  // not be used to ask whether there is one.
  EXPECT_EQ(hero->job.size(), 1u);
  EXPECT_FALSE(hero->hasJob());
  // Hit points are spread over the parts by their shares.
  double parts = 0;
  for (const auto& p : hero->body) parts += p->maxHP;
  EXPECT_NEAR(parts, 200, 1e-9);
}

TEST_F(CreationTest, TheBodyTypeGivesTheBalanceAndTheKindOfCreature) {
  struct Case {
    MonsterType type;
    double balanceMax;
    CreatureType kind;
  };
  const Case cases[] = {
      {MonsterType::Spider, 80, CreatureType::Insect},
      {MonsterType::Bat, 10, CreatureType::Animal},
      {MonsterType::Goblin, 40, CreatureType::Humanoid},
      {MonsterType::Wolf, 80, CreatureType::Animal},
  };
  for (const Case& c : cases) {
    auto a = core::withSeed(3, [&] { return actors::newBareActor(*tmpl(c.type)); });
    EXPECT_EQ(a->balanceMax, c.balanceMax) << a->race->name;
    // A new actor starts with its balance full.
    EXPECT_EQ(a->balance, c.balanceMax);
    EXPECT_EQ(a->race->creatureType, c.kind) << a->race->name;
  }
  // Made with newActor, which hands out jobs, and not with newBareActor as above. Otherwise the
  // missing job would prove nothing.
  auto spider = core::withSeed(3, [&] { return actors::newActor(*tmpl(MonsterType::Spider)); });
  EXPECT_FALSE(spider->hasJob());  // never professional
  EXPECT_EQ(spider->name(), "Giant Spider");
}

TEST_F(CreationTest, FoesRacialAbilitiesCostNothingAndBonusLevelsAreGiven) {
  // The ability made here costs 2 points, so a cost of 0 on the foe shows that the creation
  // cleared it, and the 2 on the hero shows that it was left alone.
  actors::actorDeps().createRacialAbility.set([](AbilityId id, MonsterType) {
    auto a = std::make_shared<magic::AbilityMold>();
    a->abilityID = id;
    a->abilityPointCost = 2;
    return a;
  });
  // The tables have to be filled before the first species is read from them, since an empty table
  // has no first entry.
  actors::loadActorTables();
  MonsterType withAbility = actors::loaderTables().raceAbilities.begin()->first;
  ASSERT_FALSE(actors::loaderTables().raceAbilities.begin()->second.empty());
  auto t = tmpl(withAbility);
  // A foe given 3 bonus levels ends at level 3 and not 4. The hero from the same template stays at
  // level 1.
  t->bonusLevelsAtCreation = 3;
  auto foe = core::withSeed(5, [&] { return actors::newBareActor(*t); });
  ASSERT_FALSE(foe->race->abilities.empty());
  for (const auto& a : foe->race->abilities) {
    EXPECT_EQ(a->abilityPointCost, 0);
    EXPECT_EQ(a->host.lock(), foe);
  }
  EXPECT_EQ(foe->experienceLevel, 3);
  auto hero = core::withSeed(5, [&] { return actors::newBareActor(*t, true); });
  EXPECT_EQ(hero->race->abilities.front()->abilityPointCost, 2);
  EXPECT_EQ(hero->experienceLevel, 1);
}

TEST_F(CreationTest, AnUnimplementedSpeciesMakesAnActorWithEmptyRanges) {
  auto none = tmpl(MonsterType::Unspecified);
  auto a = core::withSeed(1, [&] { return actors::newActor(*none); });
  EXPECT_EQ(a->maxHP, 0);
  EXPECT_EQ(a->mass(), 0);
  EXPECT_EQ(a->body.size(), 11u);
  EXPECT_FALSE(a->hasJob());
  // With a maximum of 0 the ratio must be answered without dividing, or the result would not be a
  // number.
  EXPECT_EQ(a->healthRatio(), 0);

  // A body type without a plan (a saved actor may hold anything) fails, and
  // through a page callback the failure is reported, never fatal.
  none->bodyType = BodyType::Unspecified;
  try {
    actors::newBareActor(*none);
    ADD_FAILURE() << "a body type without a plan was accepted";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "BodyType not found.");
  }
  // The same call again, this time inside the guard: the exception must not leave it, and its text
  // must turn up as the last line on the console.
  page::runGuarded([&] { actors::newBareActor(*none); });
  ASSERT_FALSE(page::sim::consoleLines().empty());
  EXPECT_NE(page::sim::consoleLines().back().text.find("BodyType not found."), std::string::npos);
}

TEST_F(CreationTest, ActorIdsAreNeverMinusOne) {
  // An id is the draw times 64000, rounded down, less 32000. The first draw gives 31999 - 32000 =
  // -1, which is replaced by 32000, a value no other draw reaches. The others give the two ends,
  // -32000 and 31999.
  FixedDraws draws({31999.0 / 64000, 0.0, 0.99999});
  EXPECT_EQ(actors::randomActorId(), 32000);
  EXPECT_EQ(actors::randomActorId(), -32000);
  EXPECT_EQ(actors::randomActorId(), 31999);
}

}  // namespace
