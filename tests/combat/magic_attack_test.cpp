// A damaging spell: the drawn amount scaled by the caster's intelligence or
// a given power, curses taking the range's ends, and a death's record.
#include <gtest/gtest.h>

#include <algorithm>

#include "actors/death_condition.h"
#include "actors/part.h"
#include "combat/combat_fixture.h"
#include "combat/damage_rules.h"
#include "magic/magic_mold.h"
#include "support/fixed_draws.h"
#include "text/text.h"

namespace {

using MagicAttackTest = CombatTest;

TEST_F(MagicAttackTest, TheAmountIsTheDrawTimesIntelligenceOrTheGivenPower) {
  struct Case {
    const char* what;
    std::optional<double> power;
    double expected;
  } cases[] = {
      {"intelligence 10", std::nullopt, 20},
      {"a reading's power", 0.5, 1},
  };
  for (const auto& c : cases) {
    auto caster = make(MonsterType::Human, true);
    auto target = make(MonsterType::Goblin, false);
    caster->currentIntelligence = 10;
    target->hp = target->maxHP = 1000;
    for (const auto& p : target->body) p->hp = p->maxHP = 1000;
    auto e = battle({caster}, {target});
    combat::MagicAttackAttributes at;
    at.caster = caster;
    at.targets = {target};
    at.damageRange = {1, 3};
    at.power = c.power;
    spoken.clear();
    FixedDraws d({0.5, 0.0, 0.0, 0.0, 0.0, 0.0});  // the amount at the range's middle, then the part
    e->magicAttack(at);
    text::Params p{{"amount", combat::getDamage(c.expected)}};
    EXPECT_NE(std::find(spoken.begin(), spoken.end(), text::text("combat.attack.damage", p)), spoken.end()) << c.what;
  }
}

TEST_F(MagicAttackTest, AKillingSpellRecordsTheCasterAndTheSpell) {
  auto caster = make(MonsterType::Human, true);
  auto target = make(MonsterType::Goblin, false);
  caster->currentIntelligence = 100;
  target->hp = 1;
  auto e = battle({caster}, {target});
  combat::MagicAttackAttributes at;
  at.caster = caster;
  at.targets = {target};
  at.damageRange = {50, 50};
  at.spell = std::make_shared<magic::MagicMold>();
  e->magicAttack(at);
  EXPECT_TRUE(target->dead);
  ASSERT_NE(target->deathDetails, nullptr);
  EXPECT_EQ(target->deathDetails->deathBy, DeathBy::Spell);
  EXPECT_EQ(target->deathDetails->killedBy, caster);
  EXPECT_FALSE(e->active);  // the completion check ran: no foe left
}

}  // namespace
