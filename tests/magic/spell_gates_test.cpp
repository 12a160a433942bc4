// The AI's gate of every spell, Fire Bolt's bolts against a dying target
// and Berzerk lasting to the end of the battle.
#include <gtest/gtest.h>

#include "actors/actor.h"
#include "combat/combat_fixture.h"
#include "magic/all_magic.h"
#include "magic/damage_spell.h"
#include "magic/status_spells.h"
#include "magic/spell_tracker.h"
#include "support/fixed_draws.h"

namespace {

using SpellGatesTest = CombatTest;

TEST_F(SpellGatesTest, NoSpellIsOfferedToACasterWithoutPointsOrSilenced) {
  for (const auto& spell : magic::allMagic()) {
    SCOPED_TRACE(spell->name);
    auto mage = make(MonsterType::Human, false);
    auto hero = make(MonsterType::Human, true);
    auto e = battle({hero}, {mage});
    spell->setCaster(mage);
    mage->mp = 0;
    if (spell->mpCost > 0) {
      EXPECT_TRUE(spell->shouldNotBeUsed(e.get()));
    }
    mage->mp = 1000;
    tracker().activeSpells().set(effectOf(SpellEffectType::Silence, 0, 100, {mage}), nullptr);
    EXPECT_TRUE(spell->shouldNotBeUsed(e.get()));
    tracker().reinitialize();
    tracker().activeSpells().clear();
  }
}

TEST_F(SpellGatesTest, GatesPickOnlyTargetsTheSpellCanHelpOrHarm) {
  auto mage = make(MonsterType::Human, false);
  auto friendFoe = make(MonsterType::Goblin, false);
  auto hero = make(MonsterType::Human, true);
  mage->mp = 1000;
  auto e = battle({hero}, {mage, friendFoe});
  // Heal: nobody hurt, nothing to do; a hurt friend is chosen.
  auto heal = magic::allMagic()[2];
  ASSERT_EQ(heal->name, "Heal");
  heal->setCaster(mage);
  EXPECT_TRUE(heal->shouldNotBeUsed(e.get()));
  friendFoe->hp = friendFoe->maxHP * 0.2;
  for (const auto& p : friendFoe->body) p->hp = p->maxHP * 0.2;
  EXPECT_FALSE(heal->shouldNotBeUsed(e.get()));
  EXPECT_EQ(heal->preferredTarget.lock(), friendFoe);
  // Banish Undead: only living undead enemies.
  auto banish = magic::allMagic()[9];
  ASSERT_EQ(banish->name, "Banish Undead");
  banish->setCaster(mage);
  EXPECT_TRUE(banish->shouldNotBeUsed(e.get()));
  hero->undead = UndeadType::Skeleton;
  EXPECT_FALSE(banish->shouldNotBeUsed(e.get()));
  EXPECT_EQ(banish->preferredTarget.lock(), hero);
}

TEST_F(SpellGatesTest, FireBoltStopsWhenItsTargetDies) {
  auto mage = make(MonsterType::Human, true);
  mage->currentIntelligence = 1000;
  // The draws one bolt takes from a foe that survives it.
  size_t one = 0;
  {
    auto tough = make(MonsterType::Goblin, false);
    tough->hp = tough->maxHP = 100000;
    for (const auto& p : tough->body) p->hp = p->maxHP = 100000;
    auto e = battle({mage}, {tough});
    magic::MagicFireBolt bolt;
    magic::CastAttributes at{true, BodyLocation::Random, false, tough, e.get(), &tracker(), nullptr, nullptr, mage};
    FixedDraws d(std::vector<double>(500, 0.5));
    ASSERT_TRUE(bolt.cast(at).spellCast);
    one = d.used();
  }
  ASSERT_GT(one, 0u);
  auto foe = make(MonsterType::Goblin, false);
  auto e = battle({mage}, {foe});
  magic::MagicFireBolt bolt;
  bolt.scrollLevel = 3;
  magic::CastAttributes at{true, BodyLocation::Random, false, foe, e.get(), &tracker(), nullptr, nullptr, mage};
  FixedDraws d(std::vector<double>(500, 0.5));
  ASSERT_TRUE(bolt.cast(at).spellCast);
  ASSERT_TRUE(foe->dead);
  // Only the killing bolt drew: the two others were never cast.
  EXPECT_LT(d.used(), 2 * one);
}

TEST_F(SpellGatesTest, BerzerkLastsThroughTheBattleAndEndsWithIt) {
  auto mage = make(MonsterType::Human, true);
  auto foe = make(MonsterType::Goblin, false);
  mage->mp = 100;
  auto e = battle({mage}, {foe});
  magic::MagicBerzerk berzerk;
  magic::CastAttributes at{false, BodyLocation::Random, false, mage, e.get(), &tracker(), nullptr, nullptr, mage};
  {
    FixedDraws d({0.99, 0.99, 0.0, 0.0});
    ASSERT_TRUE(berzerk.cast(at).spellCast);
  }
  tracker().startBattleClock();
  for (int turn = 1; turn <= 20; ++turn) {
    tracker().startTurn(mage);
    tracker().update(true, 100.0 * turn);
  }
  EXPECT_TRUE(magic::SpellTracker::staticEffectActiveOnActor(SpellEffectType::Berzerk, mage.get()));
  tracker().auditAfterBattle();
  EXPECT_FALSE(magic::SpellTracker::staticEffectActiveOnActor(SpellEffectType::Berzerk, mage.get()));
}

}  // namespace
