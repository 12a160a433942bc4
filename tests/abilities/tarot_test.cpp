// The tarot: draws by luck, reversals, scores, a reading's cards, each
// major arcana's fit and play, and reading fortune once a battle.
#include <gtest/gtest.h>

#include "abilities/tarot.h"
#include "abilities/technique_fixture.h"
#include "actors/fortune_teller.h"
#include "combat/battle_conditions.h"
#include "magic/seams.h"
#include "support/fixed_draws.h"
#include "text/text.h"

namespace {

using Tarot = TechniqueTest;
using abilities::Card;

// The suit, the rank and the reversal stay at the defaults of Card, so the card is upright.
Card major(MajorArcana m) {
  Card c;
  c.isMajorArcana = true;
  c.majorArcana = m;
  return c;
}

// Relies on isMajorArcana being false by default.
Card minor(TarotSuit suit, MinorArcana rank) {
  Card c;
  c.suit = suit;
  c.minorArcana = rank;
  return c;
}

TEST_F(Tarot, LuckDecidesTheDrawsAndTheReversalsAndScoresRankTheCards) {
  // The draws are the whole part of the fortune plus one, and at least one: 2.7 gives 3, and -3
  // gives 1. The chance of a reversal is 0.3 divided by the fortune, but not below 0.05, so
  // fortune 10 gives 0.05 and not 0.03. Fortunes of zero or less are divided as 0.01, which gives
  // 30; being above 1, that is a certain reversal.
  struct Draws {
    double fortune;
    int32_t draws;
    double reversed;
  } draws[] = {{2.7, 3, 0.3 / 2.7}, {0.4, 1, 0.75}, {1, 2, 0.3}, {10, 11, 0.05}, {0, 1, 30}, {-3, 1, 30}};
  for (const auto& d : draws) {
    EXPECT_EQ(abilities::fortuneDraws(d.fortune), d.draws) << d.fortune;
    EXPECT_NEAR(abilities::cardReversedChance(d.fortune), d.reversed, 1e-12) << d.fortune;
  }

  auto foe = make(MonsterType::Goblin, false);
  // A minor card scores 1000 times the target's multiplier for its element, plus its rank. Fire at
  // 0.4 with a King gives 400 + 14 = 414, Water at 2 with an Ace gives 2000 + 1, and an element
  // without an entry counts as 1. The Fool's flat 500 therefore beats a suit the foe resists well,
  // and loses to one it does not.
  abilities::Reading r;
  r.target = foe;
  foe->resistances.elementResistances.set(Element::Fire, 0.4);
  foe->resistances.elementResistances.set(Element::Water, 2);
  EXPECT_DOUBLE_EQ(abilities::cardScore(major(MajorArcana::TheFool), r), 500);
  EXPECT_DOUBLE_EQ(abilities::cardScore(minor(TarotSuit::Wands, MinorArcana::King), r), 414);  // the Fool wins
  EXPECT_DOUBLE_EQ(abilities::cardScore(minor(TarotSuit::Cups, MinorArcana::Ace), r), 2001);
  EXPECT_DOUBLE_EQ(abilities::cardScore(minor(TarotSuit::Coins, MinorArcana::Two), r), 1002);  // no entry: 1
  EXPECT_DOUBLE_EQ(abilities::cardScore(major(MajorArcana::TheTower), r), 3000);               // always fits
  // Once the wheel has turned in a reading it scores nothing, which keeps it from being preferred
  // again.
  r.wheelTurned = true;
  EXPECT_DOUBLE_EQ(abilities::cardScore(major(MajorArcana::TheWheelOfFortune), r), 0);
  EXPECT_EQ(abilities::cardElement(minor(TarotSuit::Swords, MinorArcana::Ace)), Element::Sky);
  EXPECT_EQ(abilities::MAJOR_ARCANA_KEYS.front(), MajorArcana::TheMagician);
  EXPECT_EQ(abilities::MAJOR_ARCANA_KEYS.back(), MajorArcana::TheWorld);
}

// A teller whose deck holds only the given cards.
std::shared_ptr<actors::JobFortuneTeller> deckOf(const std::shared_ptr<actors::Actor>& teller,
                                                 std::vector<Card> cards) {
  // Replaces whatever jobs the teller had, so the cards given here are the whole supply.
  auto job = std::make_shared<actors::JobFortuneTeller>();
  job->type = JobType::FortuneTeller;
  job->deck = std::move(cards);
  teller->job = {job};
  return job;
}

TEST_F(Tarot, TheWheelUprightGivesTwoMoreCardsOncePerReading) {
  magic::seams().mayTakeDamage.set([](const actors::Actor&) { return false; });
  auto teller = make(MonsterType::Human, true);
  teller->mp = 20;
  // The draw of 0.9 set below is not under 0.3 / 0.4 = 0.75, so the wheel comes upright.
  teller->currentFortune = 0.4;  // one draw a pick, reversed below 0.75
  deckOf(teller, {major(MajorArcana::TheWheelOfFortune)});
  auto foe = make(MonsterType::Goblin, false);
  auto e = turn({teller}, {foe}, teller);
  SameDraws d(0.9);
  int32_t before = delayOf(*e);
  // Worked out under the same fixed draws that the reading will use, so that three times this cost
  // is exact.
  int32_t perCard = e->computeDelay(teller->speed(), 100);
  abilities::AbilityDrawCard draw;
  draw.host = teller;
  draw.act(aim(*e, teller, foe));
  ASSERT_FALSE(draw.aborted);
  // Counts the spoken lines that start with the teller's draw; rfind with position 0 tests for a
  // prefix. The first card turns the wheel and adds two, and those are wheels too but add no more,
  // so the total is 1 + 2 = 3.
  size_t cards = std::count_if(spoken.begin(), spoken.end(), [&](const std::string& s) {
    return s.rfind(teller->name() + " draws ", 0) == 0;
  });
  EXPECT_EQ(cards, 3u);
  EXPECT_TRUE(said("The wheel turns! 2 more cards."));
  EXPECT_EQ(delayOf(*e), before + 3 * perCard);
  // The 5 points are paid once for the reading, while the delay is paid for each card.
  EXPECT_DOUBLE_EQ(teller->mp, 15);
}

TEST_F(Tarot, DrawCardNeedsFiveMagicPointsAndAReadingStopsWhenItsTargetFalls) {
  auto teller = make(MonsterType::Human, true);
  teller->mp = 4;
  deckOf(teller, {minor(TarotSuit::Wands, MinorArcana::King)});
  auto foe = make(MonsterType::Goblin, false);
  auto e = turn({teller}, {foe}, teller);
  abilities::AbilityDrawCard draw;
  draw.host = teller;
  EXPECT_TRUE(draw.shouldNotBeUsed(e.get()));
  draw.act(aim(*e, teller, foe));
  EXPECT_TRUE(draw.aborted);
  EXPECT_DOUBLE_EQ(teller->mp, 4);
  EXPECT_TRUE(said(text::text("magic.abilities.drawCard.lacksPower", {{"name", teller->name()}})));

  // Exactly the price, so the limit itself is enough.
  teller->mp = 5;
  giveSkill(teller, SkillType::Clairvoyance, 3);
  // With damage refused, the foe's fall can come from the listener below and from nothing the
  // cards do.
  magic::seams().mayTakeDamage.set([](const actors::Actor&) { return false; });
  // The foe falls as the first card is named.
  auto stop = speech::speechManager().onSpeak([&](const std::string& line) {
    if (line.rfind(teller->name() + " draws ", 0) == 0) foe->dead = true;
  });
  SameDraws d(0.5);
  spoken.clear();
  abilities::AbilityDrawCard reading;
  reading.host = teller;
  reading.act(aim(*e, teller, foe));
  // The listener holds references to this test's locals, so it is removed as soon as the reading
  // is over.
  stop();
  size_t cards = std::count_if(spoken.begin(), spoken.end(), [&](const std::string& s) {
    return s.rfind(teller->name() + " draws ", 0) == 0;
  });
  EXPECT_TRUE(foe->dead);
  EXPECT_EQ(cards, 1u);
}

TEST_F(Tarot, TheDeathClaimsAFoeButOnlyStrikesABoss) {
  for (bool boss : {false, true}) {
    tracker().reinitialize();
    auto teller = make(MonsterType::Human, true);
    auto foe = make(MonsterType::Goblin, false);
    if (boss) foe->challenge = ChallengeType::Boss;
    // The same wound for both passes, so that being a boss is the one thing that changes the
    // outcome.
    foe->hp = foe->maxHP * 0.4;  // more than half of it lost
    auto e = turn({teller}, {foe}, teller);
    abilities::Reading r;
    // A plain pointer: the encounter must outlive the reading.
    r.e = e.get();
    r.teller = teller;
    r.target = foe;
    r.power = 1;
    // The line looked for could be left over from the pass before.
    spoken.clear();
    SameDraws d(0.5);
    abilities::playCard(major(MajorArcana::TheDeath), r);
    EXPECT_EQ(said("Death claims " + foe->name() + "!"), !boss) << boss;
  }
}

TEST_F(Tarot, EachMajorArcanaFitsAsItsTableSaysAndPlaysOnTheReading) {
  magic::seams().mayTakeDamage.set([](const actors::Actor&) { return false; });
  // Each card is asked whether it fits, is played, and is asked again. Most leave an effect behind
  // that makes a second play pointless, so they stop fitting; Death, the Tower and the World go on
  // fitting. The cards that do not fit at the start are played all the same, and playing them must
  // not make them fit.
  struct Case {
    MajorArcana card;
    bool fitsFresh;  // teller, one friend and one foe, none affected
    bool fitsAfter;  // after playing it upright once
  } cases[] = {
      {MajorArcana::TheMagician, false, false},  // nobody uses magic
      {MajorArcana::TheHighPriestess, false, false},
      {MajorArcana::TheEmperor, true, false},
      {MajorArcana::TheHierophant, true, false},
      {MajorArcana::TheLovers, true, false},
      {MajorArcana::TheChariot, true, false},
      {MajorArcana::TheStrength, true, false},
      {MajorArcana::TheHermit, true, false},
      {MajorArcana::TheWheelOfFortune, true, false},
      {MajorArcana::TheJustice, true, false},
      {MajorArcana::TheHangedMan, true, false},
      {MajorArcana::TheDeath, true, true},
      {MajorArcana::TheDevil, true, false},
      {MajorArcana::TheTower, true, true},
      {MajorArcana::TheMoon, true, false},
      {MajorArcana::TheJudgement, false, false},  // no undead foe
      {MajorArcana::TheWorld, true, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.card));
    // Every row needs an unaffected party, or one card's effects would decide the fit of the next.
    tracker().reinitialize();
    auto teller = make(MonsterType::Human, true), pal = make(MonsterType::Human, true);
    auto foe = make(MonsterType::Goblin, false);
    auto e = turn({teller, pal}, {foe}, teller);
    abilities::Reading r;
    r.e = e.get();
    r.teller = teller;
    r.target = foe;
    r.power = 1;
    r.remaining = 1;
    const auto* effect = abilities::arcanumEffect(c.card);
    // Stops here if a card has no entry in the table, before the pointer is used.
    ASSERT_TRUE(effect);
    EXPECT_EQ(effect->fits(r), c.fitsFresh);
    SameDraws d(0.99);  // nobody resists
    abilities::playCard(major(c.card), r);
    EXPECT_EQ(effect->fits(r), c.fitsAfter);
  }
}

TEST_F(Tarot, ReadFortuneSetsBothSidesOnceAndIsCloudyTheSecondTime) {
  auto teller = make(MonsterType::Human, true);
  teller->currentFortune = 1;
  auto e = turn({teller}, {make(MonsterType::Goblin, false)}, teller);
  {
    // Two draws at fortune 1: the larger of 0.5 + 0.2 and 0.5 + 0.8 of 1.
    FixedDraws d({0.2, 0.8});
    EXPECT_NEAR(abilities::readFortuneRoll(1, 1), 1.3, 1e-12);
  }
  {
    // Fortune 0 allows a single draw, and a draw of 0 lands on the low end itself. The second
    // argument raises that end: at 1 it is 0.5, and at 21 it has reached the top of 1.5 and is
    // held there.
    FixedDraws d({0});
    EXPECT_NEAR(abilities::readFortuneRoll(0, 21), 1.5, 1e-12);  // the low end never passes the top
  }
  abilities::AbilityReadFortune read;
  read.host = teller;
  EXPECT_FALSE(read.shouldNotBeUsed(e.get()));
  {
    // Each side's roll is 0.5 + 0.5 = 1.0, however many draws it takes, as all are equal.
    SameDraws d(0.5);
    read.act(aim(*e, teller, nullptr));
  }
  ASSERT_FALSE(read.aborted);
  EXPECT_NEAR(e->heroDefaultDamageMultiplier, 1.0, 1e-12);
  EXPECT_NEAR(e->foeDefaultDamageMultiplier, 1.0, 1e-12);
  EXPECT_TRUE(said("The heroes' fortune looks grim."));
  // A new object is refused as well, so the mark that fortune has been read is not kept on the
  // ability that read it.
  abilities::AbilityReadFortune again;
  again.host = teller;
  EXPECT_TRUE(again.shouldNotBeUsed(e.get()));
  again.act(aim(*e, teller, nullptr));
  EXPECT_TRUE(again.aborted);
  EXPECT_TRUE(said("The images are cloudy and impossible to predict."));
}

}  // namespace
