// The rank table, and the attack techniques on a real battle: how many
// blows each strikes and at whom, what its turn costs, and when it stops.
#include <gtest/gtest.h>

#include "abilities/attack_techniques.h"
#include "abilities/monk.h"
#include "abilities/technique_ranks.h"
#include "abilities/technique_fixture.h"
#include "items/inventory.h"
#include "items/party_items.h"
#include "magic/seams.h"
#include "text/text.h"

namespace {

using abilities::TECHNIQUE_RANKS;
using AttackTechniques = TechniqueTest;

// Both formulas start from the base value at rank 1 and move one step for each rank after it, so
// rank 5 is four steps away. The values are pinned here because battles elsewhere in the tests are
// worked out from them.
TEST_F(AttackTechniques, TheRankTableHoldsItsValuesAndTheFormulasRiseAndFallByRank) {
  const auto& r = TECHNIQUE_RANKS;
  EXPECT_DOUBLE_EQ(r.grapple.missTurnChance, 0.3);
  EXPECT_DOUBLE_EQ(r.grapple.missTurnPerRank, 0.05);
  EXPECT_DOUBLE_EQ(r.grapple.sizeRatio, 2);
  EXPECT_DOUBLE_EQ(r.grapple.sizeRatioPerRank, 0.25);
  EXPECT_DOUBLE_EQ(r.headButt.damage, 15);
  EXPECT_DOUBLE_EQ(r.headButt.damagePerRank, 3);
  EXPECT_DOUBLE_EQ(r.bash.massMultiplier, 3);
  EXPECT_DOUBLE_EQ(r.bash.massPerRank, 0.5);
  EXPECT_DOUBLE_EQ(r.grabWeapon.failCutPerRank, 0.1);
  EXPECT_DOUBLE_EQ(r.whirlwind.damagePerRank, 0.1);
  EXPECT_DOUBLE_EQ(r.charge.damagePerRank, 0.1);
  EXPECT_DOUBLE_EQ(r.rage.dealt, 1.5);
  EXPECT_DOUBLE_EQ(r.rage.dealtPerRank, 0.05);
  EXPECT_DOUBLE_EQ(r.rage.taken, 1.5);
  EXPECT_DOUBLE_EQ(r.rage.takenCutPerRank, 0.1);
  EXPECT_DOUBLE_EQ(r.focus.evasion, 1.2);
  EXPECT_DOUBLE_EQ(r.focus.evasionPerRank, 0.05);
  EXPECT_DOUBLE_EQ(r.throwEnemy.massBonus, 3);
  EXPECT_DOUBLE_EQ(r.throwEnemy.massBonusPerRank, 1);
  EXPECT_DOUBLE_EQ(r.throwEnemy.damagePerRank, 0.1);
  EXPECT_DOUBLE_EQ(r.breakLimb.failChance, 0.25);
  EXPECT_DOUBLE_EQ(r.breakLimb.failCutPerRank, 0.04);
  EXPECT_DOUBLE_EQ(r.protect.taken, 1.5);
  EXPECT_DOUBLE_EQ(r.protect.takenCutPerRank, 0.1);
  EXPECT_DOUBLE_EQ(r.smite.damage, 1.5);
  EXPECT_DOUBLE_EQ(r.smite.damagePerRank, 0.1);

  // Each row gives the expected result at ranks 1 and 5. The grapple size ratio rises from 2 to 2
  // + 4 x 0.25 = 3, while the chance that a break fails drops from 0.25 to 0.25 - 4 x 0.04 = 0.09.
  struct Case {
    const char* what;
    double rank1, rank5;
    double (*at)(int32_t);
  } cases[] = {
      {"grapple size ratio", 2, 3,
       [](int32_t k) { return abilities::risingByRank(TECHNIQUE_RANKS.grapple.sizeRatio, 0.25, k); }},
      {"lost-turn chance", 0.3, 0.5,
       [](int32_t k) { return abilities::risingByRank(0.3, TECHNIQUE_RANKS.grapple.missTurnPerRank, k); }},
      {"break fails", 0.25, 0.09,
       [](int32_t k) { return abilities::fallingByRank(0.25, TECHNIQUE_RANKS.breakLimb.failCutPerRank, k); }},
      {"protected blows", 1.5, 1.1,
       [](int32_t k) { return abilities::fallingByRank(1.5, TECHNIQUE_RANKS.protect.takenCutPerRank, k); }},
      {"head-butt damage", 15, 27,
       [](int32_t k) { return abilities::risingByRank(15, TECHNIQUE_RANKS.headButt.damagePerRank, k); }},
  };
  for (const auto& c : cases) {
    // A tolerance is needed because steps such as 0.04 and 0.1 have no exact binary form.
    EXPECT_NEAR(c.at(1), c.rank1, 1e-12) << c.what;
    EXPECT_NEAR(c.at(5), c.rank5, 1e-12) << c.what;
  }
}

// Foes take no harm here, so that a technique's blows are all struck.
void sparedFoes() {
  magic::seams().mayTakeDamage.set([](const actors::Actor& a) { return a.isPlayerCharacter(); });
}

// Every row builds a fresh hero and battle, acts once at the first foe, and then checks three
// things: the blows at each foe, the delay added to the turn, and the single ability point paid.
TEST_F(AttackTechniques, EachAttackStrikesItsBlowsAndAddsItsOwnTurnCost) {
  sparedFoes();
  struct Case {
    const char* what;
    std::function<std::shared_ptr<magic::AbilityMold>()> make;
    SkillType skill;
    int32_t level;
    bool ranged;
    int32_t foes;
    // One entry is needed for each foe, since the loop below indexes this by foe. Flurry at level
    // 2 puts both blows into the first foe and none into the second, while Whirlwind gives each of
    // three foes one.
    std::vector<size_t> blows;  // at each foe in order
    // The base handed to computeDelay along with the hero's speed. The single-strike techniques
    // here use 100, the others 300 to 400.
    double base;
  } cases[] = {
      {"Flurry", [] { return std::make_shared<abilities::AbilityBonusAttack>(); }, SkillType::Flurry, 2, false, 2,
       {2, 0}, 300},
      {"Multi-Shot at the last foe", [] { return std::make_shared<abilities::AbilityMultiShot>(); },
       SkillType::MultiShot, 2, true, 1, {3}, 360},
      {"True Shot", [] { return std::make_shared<abilities::AbilityTrueShot>(); }, SkillType::TrueShot, 1, true, 2,
       {1, 0}, 100},
      {"Smite", [] { return std::make_shared<abilities::AbilitySmite>(); }, SkillType::Smite, 1, false, 2, {1, 0},
       100},
      {"Whirlwind", [] { return std::make_shared<abilities::AbilityWhirlwind>(); }, SkillType::Whirlwind, 1, false,
       3, {1, 1, 1}, 400},
      {"Take Down", [] { return std::make_shared<abilities::AbilityTakeDown>(); }, SkillType::ThrowEnemy, 1, false,
       2, {1, 0}, 100},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The record of blows belongs to the fixture and outlives a row, so it is emptied before the
    // next technique acts.
    struck.clear();
    auto hero = make(MonsterType::Human, true);
    hero->abilityPoints = 3;
    giveSkill(hero, c.skill, c.level);
    // A ranged row needs ammunition as well as the bow, and the arrows go into the party's
    // inventory, not onto the hero.
    if (c.ranged) {
      hero->equip(bow());
      items::WeaponAttributes arrows;
      arrows.type = WeaponType::Arrow;
      items::playerInventory(*player).add(maker->weapon(arrows));
    } else {
      hero->equip(sword());
    }
    combat::ActorList foes;
    for (int32_t i = 0; i < c.foes; ++i) foes.push_back(make(MonsterType::Goblin, false));
    auto e = turn({hero}, foes, hero);
    auto t = c.make();
    t->host = hero;
    // The draws must be fixed before the cost is computed. The turn cost has a random spread, and
    // only with equal draws does the figure computed here match the one the technique computes for
    // itself.
    SameDraws d(0);
    int32_t before = delayOf(*e);
    int32_t cost = e->computeDelay(hero->speed(), c.base);
    t->act(aim(*e, hero, foes.front()));
    EXPECT_FALSE(t->aborted);
    // Foes after the first are checked too, so a blow that strays from the aimed target fails the
    // row.
    for (size_t i = 0; i < foes.size(); ++i) EXPECT_EQ(blowsAt(foes[i]), c.blows[i]) << "foe " << i;
    EXPECT_EQ(delayOf(*e), before + cost);
    EXPECT_EQ(hero->abilityPoints, 2);
  }
}

// The foes are spared damage, so a handler marks each target dead after its first blow. That
// separates the stopping rule from how hard the blows land.
TEST_F(AttackTechniques, BlowsStopWhenTheirTargetsFallAndTheSweepPassesTheDead) {
  sparedFoes();
  auto hero = make(MonsterType::Human, true);
  hero->abilityPoints = 3;
  hero->equip(sword());
  giveSkill(hero, SkillType::Flurry, 3);
  auto a = make(MonsterType::Goblin, false), b = make(MonsterType::Goblin, false);
  auto e = turn({hero}, {a, b}, hero);
  // Each blow fells its target.
  e->afterAttackHandlers.push_back([](combat::Encounter&, const combat::EncounterEventArgs& x) { x.target->dead = true; });
  SameDraws d(0);
  abilities::AbilityBonusAttack flurry;
  flurry.host = hero;
  flurry.act(aim(*e, hero, a));
  EXPECT_EQ(blowsAt(a), 1u);

  // Multi-Shot moves on to the next living foe and stops when none is left.
  struck.clear();
  // The handler stays registered, so each arrow will again fell the foe it hits. Both goblins must
  // be alive for the shots to have somewhere to move on to.
  a->dead = b->dead = false;
  hero->equip(bow());
  items::WeaponAttributes arrows;
  arrows.type = WeaponType::Arrow;
  items::playerInventory(*player).add(maker->weapon(arrows));
  giveSkill(hero, SkillType::MultiShot, 4);
  abilities::AbilityMultiShot shots;
  shots.host = hero;
  shots.act(aim(*e, hero, a));
  EXPECT_EQ(blowsAt(a), 1u);
  EXPECT_EQ(blowsAt(b), 1u);
  // Two foes, two blows: a lone foe that stays up takes three arrows at level 2 in the table
  // above, so at level 4 it is the lack of living targets that ends the volley.
  EXPECT_EQ(struck.size(), 2u);
}

TEST_F(AttackTechniques, WhirlwindSkipsADeadFoeWithoutNamingIt) {
  sparedFoes();
  auto hero = make(MonsterType::Human, true);
  hero->abilityPoints = 1;
  hero->equip(sword());
  auto a = make(MonsterType::Goblin, false), b = make(MonsterType::Goblin, false), c = make(MonsterType::Goblin, false);
  auto e = turn({hero}, {a, b, c}, hero);
  // The goblin dies after the battle has been built with all three, so the sweep itself has to
  // pass over it.
  b->dead = true;
  SameDraws d(0);
  // Anything said while the battle was set up must not count as the sweep naming a foe.
  spoken.clear();
  abilities::AbilityWhirlwind sweep;
  sweep.host = hero;
  sweep.act(aim(*e, hero, nullptr));
  EXPECT_EQ(blowsAt(a), 1u);
  EXPECT_EQ(blowsAt(b), 0u);
  EXPECT_EQ(blowsAt(c), 1u);
  // This shows that a struck foe is named in what was said, which gives the missing name of the
  // dead one its meaning.
  EXPECT_TRUE(said(e->getBattleName(*a)));
  EXPECT_FALSE(said(e->getBattleName(*b)));
}

// With a bow in hand Charge is turned down in four places: the reason text, the menu, the check on
// whether to use it, and act itself.
TEST_F(AttackTechniques, ChargeAndTheSweepNeedAMeleeWeaponAndRefuseWithoutPaying) {
  auto hero = make(MonsterType::Human, true);
  hero->abilityPoints = 2;
  hero->equip(bow());
  auto foe = make(MonsterType::Goblin, false);
  auto e = turn({hero}, {foe}, hero);
  abilities::AbilityLeap charge;
  charge.host = hero;
  EXPECT_EQ(charge.unusableReason().value_or(""), "Charge requires a melee weapon.");
  EXPECT_FALSE(charge.shouldShowUpInMenu(tracker()));
  EXPECT_TRUE(charge.shouldNotBeUsed(e.get()));
  int32_t before = delayOf(*e);
  // act is called in spite of the checks above, so it has to refuse on its own and set aborted
  // before points or delay are touched.
  charge.act(aim(*e, hero, foe));
  EXPECT_TRUE(charge.aborted);
  abilities::AbilityWhirlwind sweep;
  sweep.host = hero;
  sweep.act(aim(*e, hero, nullptr));
  EXPECT_TRUE(sweep.aborted);
  // Checked after both attempts, so a point taken by either technique would show.
  EXPECT_EQ(hero->abilityPoints, 2);
  EXPECT_EQ(delayOf(*e), before);
  EXPECT_TRUE(struck.empty());
}

// Charge strikes with a short sword made for the blow. Afterwards the hero must carry as many
// items as before and have its own blade back in hand.
TEST_F(AttackTechniques, ChargeStrikesOnceWithAWeaponThatIsGoneAfterTheBlow) {
  sparedFoes();
  auto hero = make(MonsterType::Human, true);
  hero->abilityPoints = 1;
  auto blade = sword();
  hero->equip(blade);
  auto foe = make(MonsterType::Goblin, false);
  auto e = turn({hero}, {foe}, hero);
  SameDraws d(0);
  // Counted once the blade is equipped, so a made weapon left behind would raise the number.
  size_t carried = hero->inv->items.size();
  abilities::AbilityLeap charge;
  charge.host = hero;
  charge.act(aim(*e, hero, foe));
  ASSERT_FALSE(charge.aborted);
  ASSERT_FALSE(maker->weaponOrders.empty());
  EXPECT_EQ(maker->weaponOrders.back().type, WeaponType::ShortSword);
  EXPECT_EQ(blowsAt(foe), 1u);
  EXPECT_EQ(hero->inv->items.size(), carried);
  EXPECT_EQ(hero->getWieldedWeapons(WeaponPick::NoBody), std::vector<items::ItemPtr>{blade});
}

// The foe dies between the start of the turn and the act, so each technique must look at its
// target again when it acts.
TEST_F(AttackTechniques, ATargetThatFellSinceTheMenuOpenedIsRefusedAndNothingIsPaid) {
  auto hero = make(MonsterType::Human, true);
  hero->abilityPoints = 2;
  hero->equip(sword());
  auto foe = make(MonsterType::Goblin, false);
  auto e = turn({hero}, {foe}, hero);
  foe->dead = true;
  int32_t before = delayOf(*e);
  // The casts give all the elements one type, without which the braced list could not be deduced
  // for the loop.
  for (std::shared_ptr<magic::AbilityMold> t :
       {std::shared_ptr<magic::AbilityMold>(std::make_shared<abilities::AbilityBonusAttack>()),
        std::shared_ptr<magic::AbilityMold>(std::make_shared<abilities::AbilitySmite>()),
        std::shared_ptr<magic::AbilityMold>(std::make_shared<abilities::AbilityTakeDown>())}) {
    t->host = hero;
    t->act(aim(*e, hero, foe));
    EXPECT_TRUE(t->aborted) << t->name;
  }
  // One check after the loop covers all three techniques, since any payment would leave fewer than
  // two points.
  EXPECT_EQ(hero->abilityPoints, 2);
  EXPECT_EQ(delayOf(*e), before);
}

}  // namespace
