// Rage, Protect, Hide and Locate Secret: their refusals cost nothing and
// mark the use aborted; a guard moves blows onto the protector; hunches
// are counted and saved on the hero's own ability.
#include <gtest/gtest.h>

#include "abilities/grappling.h"
#include "abilities/locate_secret.h"
#include "abilities/support_techniques.h"
#include "abilities/technique_fixture.h"
#include "actors/player.h"
#include "dungeon/dungeon.h"
#include "combat/battle_conditions.h"
#include "magic/seams.h"
#include "game/save_classes.h"
#include "saves/save_graph.h"
#include "text/text.h"
#include "support/fixed_draws.h"

namespace {

using SupportTechniques = TechniqueTest;

// One battle carries all the uses, so the points tell the story: the hero goes from 5 to 4 with
// Rage and to 3 with Hide, and the refused second Rage, self-guard and second Hide leave that
// total alone. A fresh ability object is made for each use, so an aborted mark read here belongs
// to that use.
TEST_F(SupportTechniques, RefusalsCostNothingAndMarkTheUseAborted) {
  auto hero = make(MonsterType::Human, true);
  auto pal = make(MonsterType::Human, true);
  auto foe = make(MonsterType::Goblin, false);
  hero->abilityPoints = pal->abilityPoints = 5;
  auto e = turn({hero, pal}, {foe}, hero);
  SameDraws d(0);

  abilities::AbilityRage rage;
  rage.host = hero;
  rage.act(aim(*e, hero, nullptr));
  ASSERT_FALSE(rage.aborted);
  EXPECT_TRUE(combat::effectOn(SpellEffectType::Rage, *hero));
  EXPECT_EQ(hero->abilityPoints, 4);
  // Read after the first Rage, so that only what follows can raise it.
  int32_t before = delayOf(*e);
  abilities::AbilityRage again;
  again.host = hero;
  again.act(aim(*e, hero, nullptr));
  EXPECT_TRUE(again.aborted);
  EXPECT_TRUE(said(hero->name() + " is already enraged."));
  // The advance check must agree with the refusal that act() gives.
  EXPECT_TRUE(again.shouldNotBeUsed(e.get()));

  abilities::AbilityProtect guard;
  guard.host = hero;
  guard.act(aim(*e, hero, hero));
  EXPECT_TRUE(guard.aborted);
  EXPECT_TRUE(said(hero->name() + " can only protect someone else."));

  abilities::AbilityHide hide;
  hide.host = hero;
  hide.act(aim(*e, hero, nullptr));
  ASSERT_FALSE(hide.aborted);
  abilities::AbilityHide hideAgain;
  hideAgain.host = hero;
  // Hide does cost a turn, which is why the delay is read again here: the refused second Hide is
  // held to this value, and the last check of the pair shows that it lies above the one taken
  // after Rage.
  int32_t afterHiding = delayOf(*e);
  hideAgain.act(aim(*e, hero, nullptr));
  EXPECT_TRUE(hideAgain.aborted);
  EXPECT_TRUE(said(hero->name() + " is already hidden."));
  EXPECT_EQ(delayOf(*e), afterHiding);
  EXPECT_EQ(hero->abilityPoints, 3);
  EXPECT_GT(afterHiding, before);

  // A thief held in a grapple cannot hide.
  foe->setSize(1);
  // The hold has to succeed for the next refusal to mean anything, so the two are made the same
  // size, the foe gets a point to pay with, and the assertion on hold.aborted stops the test if
  // the grapple was refused.
  pal->setSize(1);
  abilities::AbilityGrapple hold;
  hold.host = foe;
  foe->abilityPoints = 1;
  hold.act(aim(*e, foe, pal));
  ASSERT_FALSE(hold.aborted);
  abilities::AbilityHide held;
  held.host = pal;
  held.act(aim(*e, pal, nullptr));
  EXPECT_TRUE(held.aborted);
  EXPECT_TRUE(said("You can't do that right now."));
  // The pal has used nothing so far, so the full 5 shows that the refusal was free.
  EXPECT_EQ(pal->abilityPoints, 5);
}

TEST_F(SupportTechniques, ANewGuardEndsTheOldAndBlowsTurnOntoTheProtector) {
  // No actor may be hurt here: the test follows where the blow goes, not what it does.
  magic::seams().mayTakeDamage.set([](const actors::Actor&) { return false; });
  auto paladin = make(MonsterType::Human, true);
  auto first = make(MonsterType::Human, true), second = make(MonsterType::Human, true);
  auto foe = make(MonsterType::Goblin, false);
  // One point for each of the two guards.
  paladin->abilityPoints = 2;
  giveSkill(paladin, SkillType::Protect, 5);
  foe->equip(sword());
  auto e = turn({paladin, first, second}, {foe}, paladin);
  SameDraws d(0);
  abilities::AbilityProtect guard;
  guard.host = paladin;
  guard.act(aim(*e, paladin, first));
  ASSERT_FALSE(guard.aborted);
  EXPECT_TRUE(combat::effectOn(SpellEffectType::Protect, *first));
  EXPECT_NEAR(guard.damageMultiplier, 1.1, 1e-12);

  abilities::AbilityProtect next;
  next.host = paladin;
  // Clears the lines of the first guard, so that the next check sees what the second one says.
  spoken.clear();
  next.act(aim(*e, paladin, second));
  EXPECT_TRUE(said(paladin->name() + " stops protecting " + first->name() + "."));
  EXPECT_FALSE(combat::effectOn(SpellEffectType::Protect, *first));
  EXPECT_TRUE(combat::effectOn(SpellEffectType::Protect, *second));

  auto blow = combat::newAttackAttributes();
  blow.attacker = foe;
  blow.defender = second;
  blow.encounter = e.get();
  e->fight(blow);
  // The recorder notes the target before the blow is struck, so the count still goes to the
  // guarded friend. That the protector steps in shows in the spoken line checked next.
  EXPECT_EQ(blowsAt(second), 1u);
  EXPECT_TRUE(said(text::text("combat.attack.protects", {{"protector", paladin->name()}, {"name", second->name()}})));
}

TEST_F(SupportTechniques, ProtectGuardsTheHealthiestFriendLessItsJobsPriority) {
  auto paladin = make(MonsterType::Human, true);
  auto healer = make(MonsterType::Human, true), wolf = make(MonsterType::Wolf, true);
  giveJob(healer, JobType::Healer);
  paladin->abilityPoints = 1;
  // The wolf stands before the healer in the list, so the choice of the healer cannot come from
  // order alone.
  auto e = turn({paladin, wolf, healer}, {make(MonsterType::Goblin, false)}, paladin);
  abilities::AbilityProtect guard;
  guard.host = paladin;
  ASSERT_FALSE(guard.shouldNotBeUsed(e.get()));
  // Both whole: the healer's 0 beats the jobless wolf's 0.5.
  EXPECT_EQ(guard.preferredTarget.lock(), healer);
  EXPECT_DOUBLE_EQ(abilities::protectPriority(*wolf), 0.5);
}

TEST_F(SupportTechniques, LocateSecretKeepsAHunchWhenNothingIsFoundAndCountsTheRestDown) {
  auto thief = make(MonsterType::Human, true);
  auto floor = std::make_shared<dungeon::Dungeon>();
  int32_t secrets = 3;
  // Stands in for the floor's search: it answers whether something was revealed and uses up one
  // secret each time, through the captured counter that the steps below reset.
  abilities::secretReveal().revealNearest.set(
      [&](const std::shared_ptr<dungeon::Dungeon>& f, const std::shared_ptr<actors::Actor>&, const std::string&) {
        EXPECT_EQ(f, floor);
        if (secrets == 0) return false;
        --secrets;
        return true;
      });
  abilities::AbilityLocateSecret search;
  search.host = thief;
  // No encounter is set; the search needs the floor alone.
  magic::AbilityAttributes at;
  at.dungeon = floor;
  EXPECT_EQ(search.usesLeft(), 3);
  EXPECT_FALSE(search.shouldShowUpInMenu(tracker()));
  const std::string name = thief->name();
  // The steps share one ability, so the hunches run on from row to row: 3, 3, 2, 1, 0, 0. The
  // first finds nothing and keeps its hunch. The last has a secret waiting but no hunch to spend,
  // and so reveals nothing.
  struct Step {
    int32_t secretsBefore;
    std::string line;
    int32_t left;
  } steps[] = {
      {0, name + " senses nothing hidden on this floor.", 3},
      {3, name + " has 2 hunches left.", 2},
      {2, name + " has 1 hunch left.", 1},
      {1, "That was " + name + "'s last hunch.", 0},
      {1, name + " has no hunches left.", 0},
  };
  for (const auto& s : steps) {
    secrets = s.secretsBefore;
    spoken.clear();
    // Reset by hand before each use, so that the mark checked after the loop comes from the last
    // step.
    search.aborted = false;
    search.act(at);
    EXPECT_TRUE(said(s.line)) << s.line;
    EXPECT_EQ(search.usesLeft(), s.left) << s.line;
  }
  EXPECT_TRUE(search.aborted);
  EXPECT_TRUE(search.shouldNotBeUsed(nullptr));
}

TEST_F(SupportTechniques, ASavedHunchCountThatIsNegativeOrNotWholeReadsAsNoneLeft) {
  // An unset count means the full 3, which is not the same as a saved 0. A fraction is not
  // rounded: 1.5 reads as 0, not as 1.
  struct Case {
    std::optional<double> saved;
    int32_t left;
  } cases[] = {{std::nullopt, 3}, {2, 2}, {0, 0}, {-1, 0}, {1.5, 0}};
  for (const auto& c : cases) {
    abilities::AbilityLocateSecret search;
    search.usesRemaining = c.saved;
    EXPECT_EQ(search.usesLeft(), c.left);
  }
  // The count goes into the save and comes back.
  auto kept = std::make_shared<abilities::AbilityLocateSecret>();
  // Neither 0 nor the default 3, so a count lost on the way would show.
  kept->usesRemaining = 1;
  // The classes are registered before the copy, which goes through a pointer to the base type; the
  // cast back proves that the real type survived as well.
  game::registerSaveClasses();
  auto back = std::dynamic_pointer_cast<abilities::AbilityLocateSecret>(
      saves::deepCopy(std::shared_ptr<magic::AbilityMold>(kept)));
  ASSERT_TRUE(back);
  EXPECT_EQ(back->usesLeft(), 1);
}

}  // namespace
