// The AI's gate of every spell, Fire Bolt's bolts against a dying target
// and Berzerk lasting to the end of the battle.
#include <gtest/gtest.h>

#include "speech/speech_manager.h"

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

TEST_F(SpellGatesTest, FireBoltsAfterTheKillDrawAndSayNothing) {
  auto mage = make(MonsterType::Human, true);
  mage->currentIntelligence = 1000;
  // What a cast that kills its goblin with the first bolt draws and says.
  struct Heard {
    size_t draws = 0;
    std::vector<std::string> lines;
  };
  auto killing = [&](int32_t bolts) {
    auto foe = make(MonsterType::Goblin, false);
    foe->hp = 1;
    for (const auto& p : foe->body) p->hp = 1;
    auto e = battle({mage}, {foe});
    magic::MagicFireBolt bolt;
    bolt.scrollLevel = bolts;
    magic::CastAttributes at{true, BodyLocation::Random, false, foe, e.get(), &tracker(), nullptr, nullptr, mage};
    Heard heard;
    auto stop = speech::speechManager().onSpeak([&](const std::string& line) { heard.lines.push_back(line); });
    FixedDraws d(std::vector<double>(500, 0.5));
    EXPECT_TRUE(bolt.cast(at).spellCast);
    EXPECT_TRUE(foe->dead);
    heard.draws = d.used();
    stop();
    return heard;
  };
  // Three bolts drew and said no more than one before the battle's end:
  // the two after the kill struck nothing.
  Heard one = killing(1);
  ASSERT_GT(one.draws, 0u);
  Heard three = killing(3);
  EXPECT_EQ(three.draws, one.draws);
  // The bolts' lines, up to the battle's end.
  auto bolts = [](const std::vector<std::string>& lines) {
    std::vector<std::string> out;
    for (const auto& line : lines) {
      if (line.find("defeated") != std::string::npos) break;
      out.push_back(line);
    }
    return out;
  };
  EXPECT_EQ(bolts(three.lines), bolts(one.lines));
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
