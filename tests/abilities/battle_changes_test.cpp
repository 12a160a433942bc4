// Sub-Divide's clone, Count Down through the turn loop up to Ray of
// Destruction, the lich's Transform and Decrepit Ash, and Restore's limit.
#include <gtest/gtest.h>

#include <typeinfo>

#include "abilities/battle_changes.h"
#include "abilities/lich.h"
#include "abilities/technique_fixture.h"
#include "combat/action_chooser.h"
#include "combat/battle_conditions.h"
#include "game/busy_delay.h"
#include "magic/damage_spell.h"
#include "magic/magic_deps.h"
#include "magic/seams.h"
#include "support/fixed_draws.h"
#include "text/phrasing.h"
#include "text/text.h"

namespace {

using BattleChanges = TechniqueTest;

// The host is marked Multiplied when it divides and the copy is marked as a clone. Each mark shuts
// off further use, so one fighter cannot fill the battle with copies.
TEST_F(BattleChanges, SubDivideMakesOneNamedCloneAndRefusesClonesAndTheMultiplied) {
  auto hero = make(MonsterType::Human, true);
  auto grok = make(MonsterType::Goblin, false);
  grok->named = true;
  grok->setFirstName("Grok");
  grok->lastName = "Stone";
  grok->abilityPoints = 2;
  auto e = turn({hero}, {grok}, grok);
  abilities::AbilityDivide divide;
  divide.host = grok;
  ASSERT_FALSE(divide.shouldNotBeUsed(e.get()));
  int32_t before = delayOf(*e);
  {
    SameDraws d(0);  // the first word of the list
    divide.act(aim(*e, grok, nullptr));
  }
  // This must stop the test if no clone joined, because the next line reads the second entry.
  ASSERT_EQ(e->enemyCombatants.size(), 2u);
  auto clone = e->enemyCombatants[1]->fighter;
  EXPECT_TRUE(clone->isClone);
  EXPECT_NE(clone, grok);
  // The clone carries its whole name as first name, battle name and combat name alike, and its
  // last name is emptied so that Stone does not follow a second time.
  const std::string name = "Evil " + text::trimmedName(*grok);
  EXPECT_EQ(e->enemyCombatants[1]->battleName, name);
  EXPECT_EQ(clone->combatName, name);
  EXPECT_EQ(clone->firstName(), name);
  EXPECT_TRUE(clone->lastName.empty());
  EXPECT_TRUE(said(text::text("magic.abilities.subDivide.splits", {{"name", grok->name()}})));
  EXPECT_TRUE(combat::effectOn(SpellEffectType::Multiplied, *grok));
  EXPECT_EQ(grok->abilityPoints, 1);
  EXPECT_GT(delayOf(*e), before);
  // Taking the delay also uses it up, so a later read does not see these 500 again.
  EXPECT_DOUBLE_EQ(game::takeBusyDelay(), 500);

  // Once per battle for the host; never for its clone.
  EXPECT_TRUE(divide.shouldNotBeUsed(e.get()));
  abilities::AbilityDivide byClone;
  byClone.host = clone;
  // Points to spare show that the clone is refused for being a clone and not for want of points.
  clone->abilityPoints = 5;
  EXPECT_TRUE(byClone.shouldNotBeUsed(e.get()));
  // A new ability object has no memory of the first use, and the host still has one point. The
  // refusal therefore has to come from the Multiplied effect on the host.
  abilities::AbilityDivide again;
  again.host = grok;
  again.act(aim(*e, grok, nullptr));
  EXPECT_TRUE(said(text::text("magic.abilities.subDivide.alreadyMultiplied", {{"name", grok->name()}})));
  EXPECT_EQ(e->enemyCombatants.size(), 2u);
}

// The count runs on the lich's own turn starts. When it runs out, Primed is handed over through
// the delayed condition and takes hold as that turn ends, which is why each turn is judged only
// after update returns.
TEST_F(BattleChanges, CountDownLosesTurnsThenPrimesTheUserUntilRayOfDestructionSpendsIt) {
  // Every turn passes without a blow, so only the count decides.
  combat::actionChooser().chooseAction.set([](auto&&...) { return combat::Action{}; });
  // As the battle wires it: a condition handed over mid-turn waits for the turn's end.
  magic::seams().delayCondition.set([](combat::Encounter* e, const std::shared_ptr<magic::ConditionMold>& c) {
    if (e) e->delayedCondition = c;
  });
  auto hero = make(MonsterType::Human, true);
  hero->aiOnly = true;
  auto lich = make(MonsterType::Human, false);
  lich->named = true;
  lich->setFirstName("Morwen");
  auto e = battle({hero}, {lich});
  {
    SameDraws d(0);
    e->initialize();
  }
  abilities::AbilityCountDown count;
  count.host = lich;
  // A count of 2 costs one turn: the first turn start is lost to counting, and the second removes
  // the count and lets the lich act.
  count.countDownTurns = 2;
  count.countDownMessage = "still counting";
  count.removedMessage = "charged";
  ASSERT_FALSE(count.shouldNotBeUsed(e.get()));
  int32_t ap = lich->abilityPoints;
  count.act(aim(*e, lich, nullptr));
  // Starting the count is free, and the next check shows that it cannot be started again while it
  // runs.
  EXPECT_EQ(lich->abilityPoints, ap);
  EXPECT_TRUE(count.shouldNotBeUsed(e.get()));

  // Each of the lich's turn starts: whether the turn was lost, and whether
  // it is Primed once the turn is over.
  struct Turn {
    bool lost, primed;
  };
  std::vector<Turn> turns;
  SameDraws d(0);
  // The cap of 40 steps ends the loop if the battle stalls, and the size check after the loop then
  // reports it.
  for (int step = 0; step < 40 && turns.size() < 4; ++step) {
    // Cleared at every step, so that what is found below was said during this update alone.
    spoken.clear();
    e->update(0, player, nullptr, nullptr);
    // The hero's turns pass through the same loop and are not recorded.
    if (e->currentCombatant()->fighter != lich) continue;
    turns.push_back({said("still counting"), combat::effectOn(SpellEffectType::Primed, *lich)});
    if (turns.size() == 2) {
      EXPECT_TRUE(said("charged"));
    }
  }
  // Without four recorded turns the indexing below would read past the end of the vector.
  ASSERT_EQ(turns.size(), 4u);
  EXPECT_TRUE(turns[0].lost);
  EXPECT_FALSE(turns[0].primed);
  EXPECT_FALSE(turns[1].lost);
  EXPECT_TRUE(turns[1].primed);
  EXPECT_FALSE(turns[2].lost);
  EXPECT_TRUE(turns[2].primed);
  // Unspent, Primed holds after the second and third turns and has run out by the end of the
  // fourth.
  EXPECT_FALSE(turns[3].primed);

  // A second charge, spent by the ray.
  abilities::AbilityCountDown next = count;
  next.countDownTurns = 1;
  next.act(aim(*e, lich, nullptr));
  // The number of updates until the lich's next turn depends on the turn order, so the loop waits
  // for the effect itself, again with a cap.
  for (int step = 0; step < 40 && !combat::effectOn(SpellEffectType::Primed, *lich); ++step)
    e->update(0, player, nullptr, nullptr);
  ASSERT_TRUE(combat::effectOn(SpellEffectType::Primed, *lich));
  auto ray = std::make_shared<magic::MagicRayOfDestruction>(lich);
  ray->host = lich;
  lich->mp = lich->maxMP = 1000;
  EXPECT_FALSE(ray->shouldNotBeUsed(e.get()));
  magic::CastAttributes at{false, BodyLocation::Random, false, hero, e.get(), &tracker(), nullptr, nullptr, lich};
  ray->cast(at);
  EXPECT_FALSE(combat::effectOn(SpellEffectType::Primed, *lich));
  // Casting used up Primed, and without it the ray refuses again, so every ray needs a count of
  // its own.
  EXPECT_TRUE(ray->shouldNotBeUsed(e.get()));
}

// Transform stays shut at 0.7 of full health and is open at 0.5. It then replaces the lich's
// health, name, weapons and abilities in one act.
TEST_F(BattleChanges, TransformWaitsForTheLichsWoundsThenRearmsItWithFiveAbilities) {
  int32_t music = 0;
  magic::magicDeps().playFinalBattleMusic.set([&] { ++music; });
  auto hero = make(MonsterType::Human, true);
  auto lich = make(MonsterType::Human, false);
  lich->named = true;
  lich->equip(sword());
  auto e = turn({hero}, {lich}, lich);
  abilities::AbilityLich transform;
  transform.host = lich;
  // With a threshold of 0, the share of health above it is simply current health over the maximum.
  lich->threshold = 0;
  lich->hp = lich->maxHP * 0.7;
  EXPECT_TRUE(transform.shouldNotBeUsed(e.get()));
  lich->hp = lich->maxHP * 0.5;
  EXPECT_FALSE(transform.shouldNotBeUsed(e.get()));
  // Whatever delay earlier steps left is thrown away here, so the 4000 read below is Transform's
  // own.
  game::takeBusyDelay();
  transform.act(aim(*e, lich, nullptr));
  EXPECT_DOUBLE_EQ(lich->maxHP, 5000);
  EXPECT_DOUBLE_EQ(lich->hp, 5000);
  EXPECT_EQ(lich->firstName(), "Lich");
  EXPECT_EQ(e->enemyCombatants[0]->battleName, "Lich");
  // No part may wield any more, so the sword the lich began with cannot be taken up again.
  for (const auto& p : lich->body) EXPECT_FALSE(p->canWield) << p->name;
  EXPECT_TRUE(lich->bodyWeapons.empty());
  EXPECT_EQ(music, 1);
  EXPECT_DOUBLE_EQ(game::takeBusyDelay(), 4000);
  EXPECT_TRUE(said(text::text("magic.abilities.transform.revealed")));
  const auto& gained = lich->race->abilities;
  // The order of the five is fixed, and the checks below reach each one by its index.
  ASSERT_EQ(gained.size(), 5u);
  EXPECT_TRUE(dynamic_cast<abilities::AbilityAsh*>(gained[0].get()));
  // Gathering souls is an ordinary Count Down with its own name, turns and message, and it charges
  // the ray that comes last in the list.
  auto* gather = dynamic_cast<abilities::AbilityCountDown*>(gained[1].get());
  ASSERT_TRUE(gather);
  EXPECT_EQ(gather->name, "Gather Departed Souls");
  EXPECT_EQ(gather->countDownTurns, 2);
  EXPECT_EQ(gather->countDownMessage,
            text::text("magic.abilities.transform.stillFocusing", {{"name", lich->name()}}));
  EXPECT_TRUE(dynamic_cast<magic::MagicBlizzard*>(gained[2].get()));
  EXPECT_TRUE(dynamic_cast<magic::MagicUnholyLight*>(gained[3].get()));
  auto* ray = dynamic_cast<magic::MagicRayOfDestruction*>(gained[4].get());
  ASSERT_TRUE(ray);
  EXPECT_EQ(ray->caster.lock(), lich);
  // Each ability must point back to the lich as its host, or it would have no one to act for.
  for (const auto& a : gained) {
    EXPECT_TRUE(a->racial);
    EXPECT_EQ(a->host.lock(), lich);
  }
}

// The comparison is strict: a draw of exactly 0.6 leaves everyone untouched, and 0.61 strikes.
TEST_F(BattleChanges, DecrepitAshStrikesOnDrawsAboveSixTenthsAndSparesTheUndeadAndTheRotting) {
  auto lich = make(MonsterType::Human, false);
  auto a = make(MonsterType::Human, true), b = make(MonsterType::Human, true), dead = make(MonsterType::Human, true);
  // Despite the variable's name this fighter is still up in the battle. It is undead, which is
  // what spares it.
  dead->undead = UndeadType::Zombie;
  auto e = turn({a, b, dead}, {lich}, lich);
  abilities::AbilityAsh ash;
  ash.host = lich;
  EXPECT_FALSE(ash.shouldNotBeUsed(e.get()));
  {
    SameDraws d(0.6);
    ash.act(aim(*e, lich, nullptr));
  }
  EXPECT_FALSE(combat::effectOn(SpellEffectType::ZombieRot, *a));
  EXPECT_FALSE(combat::effectOn(SpellEffectType::ZombieRot, *b));
  {
    SameDraws d(0.61);
    ash.act(aim(*e, lich, nullptr));
  }
  EXPECT_TRUE(combat::effectOn(SpellEffectType::ZombieRot, *a));
  EXPECT_TRUE(combat::effectOn(SpellEffectType::ZombieRot, *b));
  EXPECT_FALSE(combat::effectOn(SpellEffectType::ZombieRot, *dead));
  size_t rots = magic::SpellTracker::conditions().size();
  {
    SameDraws d(0.61);
    ash.act(aim(*e, lich, nullptr));
  }
  // The same draw rotted both heroes a moment ago, so an unchanged count shows that those already
  // rotting are passed over and not given a second condition.
  EXPECT_EQ(magic::SpellTracker::conditions().size(), rots);
}

// Three elementals fall but the limit is 2, so the third refusal comes from the limit and not from
// a lack of anyone to revive. The dead goblin is there to be passed over.
TEST_F(BattleChanges, RestoreRevivesFallenWaterElementalsUpToItsLimitPerBattle) {
  auto hero = make(MonsterType::Human, true);
  auto healer = make(MonsterType::WaterElemental, false);
  combat::ActorList fallen;
  for (int i = 0; i < 3; ++i) fallen.push_back(make(MonsterType::WaterElemental, false));
  auto goblin = make(MonsterType::Goblin, false);
  goblin->dead = true;
  combat::ActorList foes = {healer, goblin};
  foes.insert(foes.end(), fallen.begin(), fallen.end());
  auto e = turn({hero}, foes, healer);
  for (const auto& f : fallen) {
    f->hp = 0;
    f->dead = true;
  }
  abilities::AbilityRestore restore;
  restore.host = healer;
  restore.limit = 2;
  SameDraws d(0);
  for (int use = 0; use < 2; ++use) {
    // This check also chooses the preferred target, so it has to run before the target is read.
    ASSERT_FALSE(restore.shouldNotBeUsed(e.get())) << use;
    auto target = restore.preferredTarget.lock();
    ASSERT_TRUE(target);
    EXPECT_EQ(target->race->monsterType(), MonsterType::WaterElemental);
    // Found afresh for every use, because the first elemental revived becomes part of the order.
    // If the latest delay is 200, it returns at 210, and the next must come in behind whatever is
    // latest by then.
    int32_t high = 0;
    for (const auto& c : e->enemyCombatants) high = std::max(high, c->delay);
    restore.act(aim(*e, healer, target));
    EXPECT_FALSE(target->dead);
    EXPECT_DOUBLE_EQ(target->hp, target->maxHP);
    EXPECT_EQ(abilities::combatantOf(*e, *target)->delay, high + 10);
    EXPECT_TRUE(said(text::text("magic.abilities.restore.restored", {{"name", target->name()}})));
  }
  // Uses are counted for the battle as a whole, and the end of the encounter sets the count back
  // to zero.
  EXPECT_EQ(abilities::AbilityRestore::usesIn(e.get()), 2);
  EXPECT_TRUE(restore.shouldNotBeUsed(e.get()));
  // The next battle counts afresh.
  e->onEncounterCompleted(combat::EncounterEventArgs(nullptr));
  EXPECT_EQ(abilities::AbilityRestore::usesIn(e.get()), 0);
}

}  // namespace
