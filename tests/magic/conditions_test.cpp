// The conditions' time rules at turn starts and exploration steps, their
// start notices, the events that end them and the hand-back of control.
#include <gtest/gtest.h>

#include "combat/ai.h"
#include "content/text_names.h"
#include "magic/generic_condition.h"
#include "magic/marker_conditions.h"
#include "magic/status_conditions.h"
#include "magic_fixture.h"
#include "support/fixed_draws.h"
#include "text/text.h"

namespace {

using magic::TurnStart;

using ConditionsTest = MagicTest;

// Builds the expected line for a key whose text needs nothing but the actor's name.
std::string said(const char* key, const actors::Actor& a) { return text::text(key, {{"name", a.name()}}); }

TEST_F(ConditionsTest, TurnsCountedInBattleEndAtTheFifthTurnStart) {
  auto foe = make(MonsterType::Goblin, false);
  // The duration is far longer than the test runs, so only the count of turns can end the
  // condition.
  auto confused = track(std::make_shared<magic::ConditionConfusion>(), foe,
                        effectOf(SpellEffectType::Confusion, 0, 100000, {foe}));
  // Each turn start takes one off: after four starts 1 is left and the condition holds, and the
  // fifth brings it to 0 and ends it with its removal line. That fifth turn is still the goblin's
  // to take.
  confused->activeTurns = 5;
  for (int turn = 1; turn <= 4; ++turn) EXPECT_EQ(tracker().startTurn(foe), TurnStart::Goes);
  EXPECT_TRUE(confused->effect->active);
  EXPECT_TRUE(spoken.empty());
  EXPECT_EQ(tracker().startTurn(foe), TurnStart::Goes);
  EXPECT_FALSE(confused->effect->active);
  EXPECT_EQ(spoken, std::vector<std::string>{said("magic.conditions.confusion.removed", *foe)});

  // Outside battle a step counts a turn and ends nothing.
  auto webbed = track(std::make_shared<magic::ConditionWeb>(), foe, effectOf(SpellEffectType::Web, 0, 100000, {foe}));
  // Two steps against a count of 1 show that it stops at 0 instead of going negative, and that
  // reaching 0 this way leaves the web in place.
  webbed->activeTurns = 1;
  tracker().explorationStep();
  tracker().explorationStep();
  EXPECT_EQ(webbed->activeTurns, 0);
  EXPECT_TRUE(webbed->effect->active);
}

TEST_F(ConditionsTest, TwoConditionsThatTakeTheTurnTakeOneAndTheFirstSpeaks) {
  auto hero = make(MonsterType::Human, true);
  auto asleep = track(std::make_shared<magic::ConditionSleep>(), hero,
                      effectOf(SpellEffectType::Sleep, 0, 100000, {hero}));
  // Sleep takes the turn without a draw, while the web below needs a draw under its chance, so
  // each FixedDraws holds one number, and it is for the web.
  asleep->missesTurn = true;
  asleep->missedTurns = 2;
  asleep->missedTurnMessage = "asleep";
  auto webbed = track(std::make_shared<magic::ConditionWeb>(), hero, effectOf(SpellEffectType::Web, 0, 100000, {hero}));
  webbed->hasChanceToMissTurn = true;
  webbed->chanceToMissTurn = 0.5;
  webbed->missedTurns = 3;
  webbed->missedTurnMessage = "webbed";
  {
    // 0.2 is below 0.5, so the web holds as well. Both counts fall, sleep from 2 to 1 and the web
    // from 3 to 2, though the hero loses a single turn and hears only the condition tracked first.
    FixedDraws draws({0.2});
    EXPECT_EQ(tracker().startTurn(hero), TurnStart::Lost);
  }
  EXPECT_EQ(spoken, std::vector<std::string>{"asleep"});
  EXPECT_EQ(asleep->missedTurns, 1);
  EXPECT_EQ(webbed->missedTurns, 2);
  {
    FixedDraws draws({0.7});  // the web holds no longer; sleep's last lost turn ends it
    EXPECT_EQ(tracker().startTurn(hero), TurnStart::Lost);
  }
  EXPECT_FALSE(asleep->effect->active);
  // A turn on which the web doesn't hold leaves its count alone.
  EXPECT_EQ(webbed->missedTurns, 2);
  {
    // Sleep is gone, so the web alone decides, and 0.7 is not below 0.5: the turn goes ahead even
    // though the web still has 2 turns to take.
    FixedDraws draws({0.7});
    EXPECT_EQ(tracker().startTurn(hero), TurnStart::Goes);
  }
  // A turn that kills or takes the actor out of the battle ends there.
  EXPECT_EQ(tracker().startTurn(hero, {}, [] { return false; }), TurnStart::Ended);
}

TEST_F(ConditionsTest, TheStartNoticeIsSpokenOnlyOnALivingTargetNotYetAffected) {
  struct Case {
    bool dead, alreadyAffected, spoken;
  };
  for (const Case& c : {Case{false, false, true}, Case{false, true, false}, Case{true, false, false}}) {
    // The tracker outlives a round of this loop, so the curse tracked in the second case has to be
    // cleared away before the third.
    tracker().activeConditions().clear();
    spoken.clear();
    auto foe = make(MonsterType::Goblin, false);
    foe->dead = c.dead;
    if (c.alreadyAffected)
      track(std::make_shared<magic::ConditionCurse>(), foe, effectOf(SpellEffectType::Curse, 0, 1000, {foe}));
    auto curse = std::make_shared<magic::ConditionCurse>();
    curse->effect = effectOf(SpellEffectType::Curse, 0, 1000, {foe});
    // The condition is returned whether or not its notice was spoken, so the result doesn't tell a
    // caller if the target was already affected or dead.
    EXPECT_EQ(curse->applyCondition(foe, curse), curse);
    EXPECT_EQ(spoken.size(), c.spoken ? 1u : 0u) << c.dead << c.alreadyAffected;
  }
}

TEST_F(ConditionsTest, AnActionSparesAConditionMadeDuringItAndEndsItAfterTheNextUpdate) {
  auto thief = make(MonsterType::Human, true);
  auto hidden = std::dynamic_pointer_cast<magic::ConditionHidden>(magic::ConditionHidden().apply(thief));
  ASSERT_TRUE(hidden);
  EXPECT_EQ(spoken, std::vector<std::string>{said("magic.conditions.hidden.applied", *thief)});
  tracker().trackCondition(hidden);
  // The action that hides the thief is itself reported as an action. Without the grace until the
  // next update, hiding would end in the moment it began.
  tracker().actorActed(*thief);
  EXPECT_TRUE(hidden->effect->active);
  tracker().update(true, 100);
  tracker().actorActed(*thief);
  EXPECT_FALSE(hidden->effect->active);
  // A hit ends it too.
  auto again = magic::ConditionHidden().apply(thief);
  tracker().trackCondition(again);
  // No update comes between tracking and this hit: the grace covers the actor's own actions, not
  // being struck.
  tracker().actorStruck(*thief);
  EXPECT_FALSE(again->effect->active);
}

TEST_F(ConditionsTest, ControlTakenByAConditionIsGivenBackWhenItEnds) {
  // A charm's end flips the side back and clears both flags a maker set.
  auto hero = make(MonsterType::Human, true);
  hero->aiOnly = hero->forcedAI = true;
  // Does by hand what the maker of a charm does, turning the side the hero's AI fights. The value
  // kept is the charmed one, so the checks below want it to differ.
  hero->ai->targetNPC = !hero->ai->targetNPC;
  const bool side = hero->ai->targetNPC;
  auto charm = std::make_shared<magic::GenericCondition>();
  charm->removedMessage = "free again";
  track(charm, hero, effectOf(SpellEffectType::Charmed, 0, 250, {hero}));
  charm->remove();
  EXPECT_FALSE(hero->aiOnly);
  EXPECT_FALSE(hero->forcedAI);
  EXPECT_NE(hero->ai->targetNPC, side);
  // Ending the charm flips the side rather than setting it, so a second run would charm the hero
  // again. The message must not be repeated either.
  charm->remove();  // once only
  EXPECT_NE(hero->ai->targetNPC, side);
  EXPECT_EQ(spoken, std::vector<std::string>{"free again"});

  // Berserk hands back only the control it took.
  auto ann = make(MonsterType::Human, true);
  auto led = make(MonsterType::Human, true);
  // This one was under AI control before the rage, so the flag is not Berserk's to clear; Ann's
  // was set by the rage and goes with it.
  led->aiOnly = true;
  for (const auto& a : {ann, led}) {
    auto rage = std::make_shared<magic::ConditionBerzerk>();
    rage->effect = effectOf(SpellEffectType::Berzerk, 0, 0, {a});
    rage->applyCondition(a, rage);
    EXPECT_TRUE(a->aiOnly);
    rage->remove();
  }
  EXPECT_FALSE(ann->aiOnly);
  EXPECT_FALSE(ann->forcedAI);
  EXPECT_TRUE(led->aiOnly);
}

TEST_F(ConditionsTest, AGenericConditionTakesItsEffectsNameAndHandsOnWhatFollowsIt) {
  auto foe = make(MonsterType::Goblin, false);
  auto weak = std::make_shared<magic::GenericCondition>();
  weak->appliedMessage = "weakened";
  weak->effect = effectOf(SpellEffectType::Enfeeble, -0.5, 1000, {foe});
  weak->effect->name = "Enfeeble";
  weak->applyCondition(foe, weak);
  // The name is taken from the effect when the condition is applied, passed through the ability
  // name lookup, so the effect must be set first.
  EXPECT_EQ(weak->name, db::abilityName("Enfeeble"));
  EXPECT_EQ(spoken, std::vector<std::string>{"weakened"});

  auto next = std::make_shared<magic::ConditionSleep>();
  weak->appliesConditionOnCompletion = true;
  weak->conditionToApply = next;
  int ran = 0;
  // Counts its runs, to show that the removal and the update after it don't both call it.
  weak->removeMethod = [&] { ++ran; };
  track(weak, foe, weak->effect);
  tracker().removeEffect(weak->effect);
  tracker().update(true, 100);
  // The follow-up is handed to the delay seam, which here only records it. One entry means it was
  // passed on once.
  EXPECT_EQ(delayed, std::vector<std::shared_ptr<magic::ConditionMold>>{next});
  EXPECT_EQ(ran, 1);
}

}  // namespace
