// The brawler's hold and the monk's focus on a real battle: who can be
// held, how a hold ends, Bash and Break Limb by scripted draws, and the
// techniques a hold or focus brings into the menu.
#include <gtest/gtest.h>

#include "abilities/grappling.h"
#include "abilities/monk.h"
#include "abilities/technique_fixture.h"
#include "actors/part.h"
#include "items/inventory.h"
#include "magic/condition_mold.h"
#include "magic/seams.h"
#include "magic/spell_tracker.h"
#include "support/fixed_draws.h"
#include "text/text.h"

namespace {

using Grappling = TechniqueTest;

TEST_F(Grappling, ABrawlerHoldsFoesUpToItsReachWhichGrowsWithItsRank) {
  struct Case {
    int32_t level;
    double size;
    bool held;
  } cases[] = {{1, 2, true}, {1, 2.01, false}, {5, 3, true}, {5, 3.01, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.level << " " << c.size);
    tracker().reinitialize();
    auto brawler = make(MonsterType::Human, true);
    brawler->setSize(1);
    brawler->abilityPoints = 1;
    giveSkill(brawler, SkillType::Grapple, c.level);
    auto foe = make(MonsterType::Goblin, false);
    foe->setSize(c.size);
    auto e = turn({brawler}, {foe}, brawler);
    SameDraws d(0);
    abilities::AbilityGrapple grapple;
    grapple.host = brawler;
    EXPECT_EQ(grapple.shouldNotBeUsed(e.get()), !c.held);
    grapple.act(aim(*e, brawler, foe));
    EXPECT_EQ(grapple.aborted, !c.held);
    EXPECT_EQ(abilities::findGrapple(*brawler) != nullptr, c.held);
    EXPECT_EQ(brawler->abilityPoints, c.held ? 0 : 1);
  }
}

TEST_F(Grappling, TheHoldCarriesItsLimitsAndEndsByTheBrawlersOwnMoves) {
  magic::seams().mayTakeDamage.set([](const actors::Actor&) { return false; });
  auto brawler = make(MonsterType::Human, true);
  brawler->abilityPoints = 9;
  brawler->setSize(2);
  auto a = make(MonsterType::Goblin, false), b = make(MonsterType::Goblin, false);
  a->equip(sword());
  brawler->currentStrength = a->currentStrength = 10;  // fails at 0.5
  auto e = turn({brawler}, {a, b}, brawler);
  SameDraws d(0.99);
  abilities::AbilityGrapple grapple;
  grapple.host = brawler;
  grapple.act(aim(*e, brawler, a));
  auto hold = abilities::findGrapple(*brawler);
  ASSERT_TRUE(hold);
  EXPECT_EQ(hold->target, a);
  EXPECT_EQ(hold->activeTurns, 20);
  EXPECT_EQ(hold->missedTurns, 3);
  EXPECT_DOUBLE_EQ(hold->chanceToMissTurn, 0.3);
  EXPECT_TRUE(hold->fadesWhenInstigatorDies);
  EXPECT_EQ(hold->preventedAbilities, std::vector<AbilityId>{AbilityId::Hide});

  // Grab Weapon and Head-Butt come into the menu with the hold, aimed at
  // the held foe.
  abilities::AbilityGrappleDisarm grab;
  abilities::AbilityHeadButt butt;
  grab.host = butt.host = brawler;
  EXPECT_TRUE(grab.shouldShowUpInMenu(tracker()));
  EXPECT_EQ(grab.preferredTarget.lock(), a);
  EXPECT_TRUE(butt.shouldShowUpInMenu(tracker()));

  // Holding a second foe first lets go of the first.
  abilities::AbilityGrapple other;
  other.host = brawler;
  spoken.clear();
  other.act(aim(*e, brawler, b));
  EXPECT_TRUE(said(brawler->name() + " breaks their grip on " + a->name() + "."));
  EXPECT_EQ(abilities::findGrapple(*brawler)->target, b);

  // A held foe with nothing in hand: refused, and the hold stays.
  grab.act(aim(*e, brawler, b));
  EXPECT_TRUE(grab.aborted);
  EXPECT_TRUE(abilities::findGrapple(*brawler));

  // Head-Butt strikes the held foe and ends the hold.
  butt.act(aim(*e, brawler, nullptr));
  EXPECT_FALSE(butt.aborted);
  EXPECT_EQ(blowsAt(b), 0u);  // a prepared blow raises no attack event
  EXPECT_FALSE(abilities::findGrapple(*brawler));
  EXPECT_FALSE(butt.shouldShowUpInMenu(tracker()));

  // Without a hold the two refuse, nothing paid.
  int32_t points = brawler->abilityPoints;
  abilities::AbilityHeadButt loose;
  loose.host = brawler;
  loose.act(aim(*e, brawler, a));
  EXPECT_TRUE(loose.aborted);
  EXPECT_EQ(brawler->abilityPoints, points);

  // Grab Weapon on a foe that holds a sword takes it, then lets go.
  abilities::AbilityGrapple third;
  third.host = brawler;
  third.act(aim(*e, brawler, a));
  abilities::AbilityGrappleDisarm take;
  take.host = brawler;
  take.act(aim(*e, brawler, a));
  EXPECT_FALSE(take.aborted);
  EXPECT_TRUE(a->getWieldedWeapons(WeaponPick::NoBody).empty());
  EXPECT_FALSE(abilities::findGrapple(*brawler));
}

TEST_F(Grappling, TheHoldEndsWhenTheBrawlerDiesOrTheHeldFoeIsGone) {
  auto brawler = make(MonsterType::Human, true);
  brawler->abilityPoints = 2;
  brawler->setSize(2);
  auto foe = make(MonsterType::Goblin, false);
  auto e = turn({brawler}, {foe}, brawler);
  SameDraws d(0);
  abilities::AbilityGrapple grapple;
  grapple.host = brawler;
  grapple.act(aim(*e, brawler, foe));
  ASSERT_TRUE(abilities::findGrapple(*brawler));
  // A held foe that is gone (dead, or missing after a load) is no hold.
  foe->dead = true;
  EXPECT_FALSE(abilities::findGrapple(*brawler));
  foe->dead = false;
  brawler->dead = true;
  tracker().instigatorDied(*brawler);
  EXPECT_FALSE(abilities::findGrapple(*brawler));
}

// The held foe's own turns end the hold: its third lost turn, or its
// twentieth turn whatever it lost.
TEST_F(Grappling, TheHoldEndsOnTheHeldFoesThirdLostTurnOrItsTwentiethTurn) {
  struct Case {
    const char* what;
    double draw;        // every draw: below 0.3 loses the turn
    int lastHeldTurn;   // the last turn start after which the hold stands
    int lostTurns;      // turns lost up to its end
  } cases[] = {
      {"every turn lost: gone on the third", 0.1, 2, 3},
      {"no turn lost: gone on the twentieth", 0.9, 19, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    tracker().reinitialize();
    auto brawler = make(MonsterType::Human, true);
    brawler->abilityPoints = 2;
    brawler->setSize(2);
    auto foe = make(MonsterType::Goblin, false);
    auto e = turn({brawler}, {foe}, brawler);
    SameDraws d(c.draw);
    abilities::AbilityGrapple grapple;
    grapple.host = brawler;
    grapple.act(aim(*e, brawler, foe));
    ASSERT_TRUE(abilities::findGrapple(*brawler));
    int lostTurns = 0, turns = 0;
    while (abilities::findGrapple(*brawler) && turns < 25) {
      ++turns;
      if (tracker().startTurn(foe) == magic::TurnStart::Lost) ++lostTurns;
      if (turns <= c.lastHeldTurn) {
        EXPECT_TRUE(abilities::findGrapple(*brawler)) << "turn " << turns;
      }
    }
    EXPECT_EQ(turns, c.lastHeldTurn + 1);
    EXPECT_EQ(lostTurns, c.lostTurns);
    EXPECT_FALSE(abilities::findGrapple(*brawler));
  }
}

TEST_F(Grappling, BashByItsDrawsMissesGlancesOrKnocksDownAndNeverHitsTheFallen) {
  struct Case {
    double miss, glance;
    const char* line;
    bool down;
  } cases[] = {
      {0.25, 0, "magic.abilities.bash.missed", false},
      {0.26, 0.49, "magic.abilities.bash.light", false},
      {0.26, 0.5, "magic.abilities.bash.toTheGround", true},
  };
  for (const auto& c : cases) {
    auto brawler = make(MonsterType::Human, true);
    brawler->abilityPoints = 1;
    brawler->setMass(10);
    brawler->currentCoordination = 4;
    auto foe = make(MonsterType::Goblin, false);
    foe->setMass(15);  // glances below 15 / (10 x 3)
    foe->currentCoordination = 4;
    auto e = turn({brawler}, {foe}, brawler);
    spoken.clear();
    FixedDraws d({c.miss, c.glance, 0, 0});
    abilities::AbilityBash bash;
    bash.host = brawler;
    bash.act(aim(*e, brawler, foe));
    EXPECT_TRUE(said(text::text(c.line, {{"name", brawler->name()}, {"target", foe->name()}}))) << c.line;
    EXPECT_EQ(foe->bodyPosition == BodyPosition::Sitting, c.down) << c.line;
    EXPECT_EQ(brawler->abilityPoints, 0);
  }
  auto brawler = make(MonsterType::Human, true);
  brawler->abilityPoints = 1;
  auto foe = make(MonsterType::Goblin, false);
  foe->bodyPosition = BodyPosition::Sitting;
  auto e = turn({brawler}, {foe}, brawler);
  abilities::AbilityBash bash;
  bash.host = brawler;
  bash.act(aim(*e, brawler, foe));
  EXPECT_TRUE(bash.aborted);
  EXPECT_TRUE(said("Bash failed. " + foe->name() + " is already on the ground."));
  EXPECT_EQ(brawler->abilityPoints, 1);
  EXPECT_TRUE(bash.shouldNotBeUsed(e.get()));  // nobody left standing
}

TEST_F(Grappling, FocusBringsBreakLimbAndTakeDownAndBreakLimbFailsByItsRank) {
  auto monk = make(MonsterType::Human, true);
  monk->abilityPoints = 9;
  auto foe = make(MonsterType::Goblin, false);
  auto e = turn({monk}, {foe}, monk);
  abilities::AbilityBreakLimb breaker;
  abilities::AbilityTakeDown takeDown;
  breaker.host = takeDown.host = monk;
  EXPECT_FALSE(breaker.shouldShowUpInMenu(tracker()));
  EXPECT_FALSE(takeDown.shouldShowUpInMenu(tracker()));
  {
    SameDraws d(0);
    abilities::AbilityMonkFocus focus;
    focus.host = monk;
    focus.act(aim(*e, monk, nullptr));
    ASSERT_FALSE(focus.aborted);
    abilities::AbilityMonkFocus twice;
    twice.host = monk;
    twice.act(aim(*e, monk, nullptr));
    EXPECT_TRUE(twice.aborted);
  }
  EXPECT_TRUE(breaker.shouldShowUpInMenu(tracker()));
  EXPECT_TRUE(takeDown.shouldShowUpInMenu(tracker()));

  bool spareable = false;
  for (const auto& p : foe->body) spareable = spareable || (p->rigid && !p->fatal);
  ASSERT_TRUE(spareable) << "the fixture's foe needs a rigid part it can live without";
  struct Case {
    int32_t level;
    double draw;
    bool fails;
  } cases[] = {{1, 0.2499, true}, {1, 0.25, false}, {5, 0.0899, true}, {5, 0.0901, false}};
  for (const auto& c : cases) {
    giveSkill(monk, SkillType::Break, c.level);
    for (const auto& p : foe->body) p->hp = p->maxHP, p->useless = p->severed = p->broken = false;
    foe->dead = false;
    spoken.clear();
    // The turn cost's spread, the choice of a limb it can live without,
    // the fail draw, then the limb and the blow.
    FixedDraws d({0, 0.1, c.draw, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    abilities::AbilityBreakLimb use;
    use.host = monk;
    use.act(aim(*e, monk, foe));
    EXPECT_EQ(said(monk->name() + " fails to break a limb."), c.fails) << c.level << " " << c.draw;
  }
}

}  // namespace
