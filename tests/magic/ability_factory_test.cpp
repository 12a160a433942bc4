// Abilities made by id and class name, the species change of Polymorph and
// Reincarnate, and Summon Animal's weakened ally.
#include <gtest/gtest.h>

#include <stdexcept>

#include "actors/actor.h"
#include "combat/combat_fixture.h"
#include "items/item.h"
#include "magic/ability_factory.h"
#include "magic/body_spells.h"
#include "magic/change_race.h"
#include "magic/damage_spell.h"
#include "magic/summons.h"
#include "magic/utility_spells.h"
#include "support/fixed_draws.h"
#include "text/text.h"

namespace {

using AbilityFactoryTest = CombatTest;

TEST_F(AbilityFactoryTest, AnIdMakesItsClassHeldAsItsEntrySays) {
  auto hero = make(MonsterType::Human, true);
  auto heal = std::dynamic_pointer_cast<magic::MagicHeal>(magic::createAbility(AbilityId::Heal, hero));
  ASSERT_TRUE(heal);
  // The ability refers to its caster weakly, so the caster has to be locked before it can be
  // compared.
  EXPECT_EQ(heal->caster.lock(), hero);
  EXPECT_EQ(heal->abilityID, AbilityId::Heal);
  EXPECT_FALSE(heal->racial);
  // The id None is a valid request and gives null, whereas an unknown class name, tried next,
  // throws.
  EXPECT_EQ(magic::createAbility(AbilityId::None, hero), nullptr);
  try {
    magic::abilityClassNamed("MagicNothing");
    ADD_FAILURE() << "made";
  } catch (const std::invalid_argument& e) {
    EXPECT_STREQ(e.what(), "Unknown ability class MagicNothing");
  }
}

TEST_F(AbilityFactoryTest, ChangeRaceGivesTheNewSpeciesBodyAndKeepsTheBonuses) {
  auto hero = make(MonsterType::Human, true);
  magic::RaceBonuses bonuses;
  bonuses.strength = 5;
  bonuses.hp = 40;
  auto goblin = tmpl(MonsterType::Goblin);
  // The seed makes the rolled stats repeatable. The checks below still use only the lower ends of
  // the goblin's ranges plus the bonuses, so they do not depend on what this seed rolls.
  core::withSeed(11, [&] { magic::changeRace(hero, MonsterType::Goblin, bonuses); });
  EXPECT_EQ(hero->race->monsterType(), MonsterType::Goblin);
  EXPECT_EQ(hero->race->name, goblin->race.value_or(""));
  EXPECT_GE(hero->strength(), goblin->strengthRange.lower + 5);
  EXPECT_GE(hero->maxHP, goblin->hpMaxRange.lower + 40);
  EXPECT_FALSE(hero->body.empty());
  // Over the top of its new species' ranges, the bonuses come back.
  hero->setStat(StatType::Strength, goblin->strengthRange.upper + 2);
  // Strength stands 2 above the top of the goblin's range, so 2 comes back as the bonus.
  EXPECT_DOUBLE_EQ(magic::bonusesOverSpecies(*hero).strength, 2);
  hero->setStat(StatType::Strength, goblin->strengthRange.lower);
  // At the bottom of the range the answer is 0, not a negative number.
  EXPECT_DOUBLE_EQ(magic::bonusesOverSpecies(*hero).strength, 0);
}

TEST_F(AbilityFactoryTest, SummonAnimalWeakensTheAnimalByPower) {
  struct Case {
    int32_t power;
    double hpShare, biteShare;
  } cases[] = {{1, 0.3, 0.5}, {3, 0.4, 0.6}};
  for (const auto& c : cases) {
    auto mage = make(MonsterType::Human, true);
    auto foe = make(MonsterType::Goblin, false);
    mage->mp = 100;
    mage->maxAnimalSummons = 5;
    auto e = battle({mage}, {foe});
    std::shared_ptr<actors::Actor> wolf;
    double maxHP = 0, bite = 0;
    // The hook notes the animal's health and bite at its creation, before the spell weakens it;
    // read after the cast, they would already be the reduced values. It refers to variables of
    // this round, so each round sets it anew.
    magic::magicDeps().newActor.set([&](const actors::MonsterTemplate& t, bool) {
      wolf = actors::newBareActor(t, false);
      maxHP = wolf->maxHP;
      bite = wolf->bodyWeapons.empty() ? 0 : wolf->bodyWeapons.front()->baseDamage();
      return wolf;
    });
    magic::MagicSummonAnimal summon;
    summon.scrollLevel = c.power;
    magic::CastAttributes at;
    at.caster = mage;
    at.encounter = e.get();
    at.spellTracker = &tracker();
    // This assertion leaves only the lambda, not the test, so the wolf is checked again before it
    // is used.
    core::withSeed(3, [&] { ASSERT_TRUE(summon.cast(at).spellCast); });
    ASSERT_TRUE(wolf);
    // At power 1 an animal made with 50 health would keep 15; at power 3 it would keep 20.
    EXPECT_NEAR(wolf->maxHP, maxHP * c.hpShare, 1e-9);
    if (!wolf->bodyWeapons.empty()) {
      EXPECT_NEAR(wolf->bodyWeapons.front()->baseDamage(), bite * c.biteShare, 1e-9);
    }
    // Both powers cost the same 25 of the 100 points.
    EXPECT_EQ(mage->mp, 75);
    EXPECT_TRUE(wolf->isPhantom);
    EXPECT_EQ(wolf->summonedBy.lock(), mage);
    EXPECT_EQ(magic::animalSummons(*mage).size(), 1u);
    EXPECT_NE(std::find(e->heroes.begin(), e->heroes.end(), wolf), e->heroes.end());
    EXPECT_EQ(spoken.back(), text::text("magic.spells.summonAnimal.joins", {{"name", wolf->name()}}));
  }
}

}  // namespace
