// Heal, Regeneration, Grow, Shrink and Re-Attach's graft on real bodies
// and a real battle.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "actors/actor.h"
#include "combat/combat_fixture.h"
#include "combat/combatant.h"
#include "items/inventory.h"
#include "items/item.h"
#include "items/piece.h"
#include "magic/body_spells.h"
#include "magic/magic_deps.h"
#include "magic/spell_tracker.h"
#include "support/fixed_draws.h"
#include "text/text.h"

namespace {

using BodySpellsTest = CombatTest;

// Counts the parts that are neither severed nor broken. The tests use it as the divisor of a
// heal's share, so it has to agree with the parts the spell itself picks.
size_t healthyParts(const actors::Actor& a) {
  size_t n = 0;
  for (const auto& p : a.body)
    if (!p->severed && !p->broken) ++n;
  return n;
}

// Takes the same amount from each part but leaves it at least 1 point, so nothing is lost or
// killed, then rebuilds the actor's total as the sum of its parts. A part already below 1 would be
// raised to 1, so call it on a whole body.
void hurt(actors::Actor& a, double by) {
  for (const auto& p : a.body) p->hp = std::max(1.0, p->hp - by);
  a.hp = 0;
  for (const auto& p : a.body) a.hp += p->hp;
}

TEST_F(BodySpellsTest, HealSharesTheAmountOverTheHealthyPartsAndSaysTheWholeShare) {
  auto healer = make(MonsterType::Human, true);
  // At power 1 a human's many parts each get less than a point; at power
  // 10 each gets a whole share.
  struct Case {
    MonsterType type;
    double draw;
    int32_t power;
  } cases[] = {{MonsterType::Human, 0.5, 1}, {MonsterType::Goblin, 0.99, 10}};
  // Worked through, the human case heals 3 * 1 + 0.5 * 3 = 4.5 points in all and the goblin case 3
  // * 10 + 0.99 * 3 = 32.97, each split evenly over the healthy parts.
  for (const auto& c : cases) {
    auto patient = make(c.type, true);
    hurt(*patient, 5);
    std::vector<double> before;
    // The cast changes the parts in place, so their points are copied out first.
    for (const auto& p : patient->body) before.push_back(p->hp);
    healer->mp = 50;
    magic::MagicHeal heal;
    heal.scrollLevel = c.power;
    magic::CastAttributes at;
    at.caster = healer;
    at.target = patient;
    at.location = BodyLocation::None;
    spoken.clear();
    {
      FixedDraws d({c.draw});
      ASSERT_TRUE(heal.cast(at).spellCast);
    }
    // The price is 10 points in both cases: a higher power heals more but costs no more.
    EXPECT_EQ(healer->mp, 40);
    const double amount = 3.0 * c.power + c.draw * 3;  // [3P, 3 + 3P)
    const double share = amount / static_cast<double>(healthyParts(*patient));
    double sum = 0;
    for (size_t i = 0; i < patient->body.size(); ++i) {
      const auto& p = patient->body[i];
      // A part stops at its maximum, and what it can't take is not passed on to the others: each
      // expected value uses the same share.
      EXPECT_NEAR(p->hp, std::min(p->maxHP, before[i] + share), 1e-9) << p->name;
      sum += p->hp;
    }
    EXPECT_NEAR(patient->hp, sum, 1e-9);
    // The spoken number is the share rounded down, even where a part near its maximum gained less.
    // A share below 1 would read as zero points, so it has a wording of its own.
    const auto points = static_cast<int32_t>(std::floor(share));
    const std::string said = points == 0
                                 ? text::text("magic.spells.heal.slightlyBetter", {{"name", patient->name()}})
                                 : text::text("magic.spells.heal.healed", {{"name", patient->name()}, {"points", points}});
    ASSERT_FALSE(spoken.empty());
    EXPECT_EQ(spoken.back(), said);
  }
}

// The leg is broken and at 0 points when the cast begins. Setting it comes before the sharing, so
// it counts as one of the healthy parts and gets a share on top of the point it is set with.
TEST_F(BodySpellsTest, HealSetsABrokenBoneFirstAndItSharesTheAmount) {
  auto healer = make(MonsterType::Human, true);
  auto patient = make(MonsterType::Human, true);
  healer->mp = 50;
  auto leg = part(*patient, "Left Leg");
  ASSERT_TRUE(leg);
  leg->broken = leg->useless = true;
  leg->hp = 0;
  // Counted before the cast, while the leg is still broken, hence the one added for it.
  const size_t shared = healthyParts(*patient) + 1;
  magic::MagicHeal heal;
  magic::CastAttributes at;
  at.caster = healer;
  at.target = patient;
  at.location = BodyLocation::None;
  spoken.clear();
  {
    FixedDraws d({0.0});
    ASSERT_TRUE(heal.cast(at).spellCast);
  }
  EXPECT_FALSE(leg->broken);
  EXPECT_FALSE(leg->useless);
  // With a draw of 0 the amount is exactly 3. If ten parts shared it, the leg would end at 1 + 0.3
  // = 1.3.
  EXPECT_NEAR(leg->hp, 1 + 3.0 / static_cast<double>(shared), 1e-9);
  ASSERT_FALSE(spoken.empty());
  // The bone's line is the first one spoken, ahead of the line about the healing.
  EXPECT_EQ(spoken.front(), text::text("magic.spells.heal.bonesReformed",
                                       {{"name", patient->name()}, {"part", leg->displayName()}}));
}

TEST_F(BodySpellsTest, AnAimedHealWithNothingHealthyThereHealsTheWholeBody) {
  auto healer = make(MonsterType::Human, true);
  auto patient = make(MonsterType::Human, true);
  healer->mp = 50;
  hurt(*patient, 3);
  // Severs each part that carries the Head flag, so the aimed place has nothing left that could
  // take the points.
  for (const auto& p : patient->body)
    if (p->checkFlag(BodyLocation::Head)) p->severed = p->useless = true;
  magic::MagicHeal heal;
  magic::CastAttributes at;
  at.caster = healer;
  at.target = patient;
  at.location = BodyLocation::Head;
  spoken.clear();
  {
    FixedDraws d({0.5});
    ASSERT_TRUE(heal.cast(at).spellCast);
  }
  // The wording shows where the points went. The amount is 3 + 0.5 * 3 = 4.5, so four parts or
  // fewer would get over a point each and be told a number; only a share over five or more is
  // "slightly better".
  EXPECT_EQ(spoken.back(), text::text("magic.spells.heal.slightlyBetter", {{"name", patient->name()}}));
}

TEST_F(BodySpellsTest, HealOnTheUndeadOnlySpendsItsPoints) {
  auto healer = make(MonsterType::Human, true);
  auto bones = make(MonsterType::Human, false);
  bones->undead = UndeadType::Skeleton;
  // Hurt first, because on a full body a heal would be cut off at the maximum and the unchanged
  // total would prove nothing.
  hurt(*bones, 2);
  const double hp = bones->hp;
  healer->mp = 50;
  magic::MagicHeal heal;
  magic::CastAttributes at;
  at.caster = healer;
  at.target = bones;
  spoken.clear();
  // The cast counts as made and is paid for although it heals nothing, so callers can't read
  // spellCast as a sign that the target gained points.
  EXPECT_TRUE(heal.cast(at).spellCast);
  EXPECT_EQ(healer->mp, 40);
  EXPECT_EQ(bones->hp, hp);
  EXPECT_EQ(spoken.back(), text::text("magic.spells.heal.undead", {{"name", bones->name()}}));
}

TEST_F(BodySpellsTest, GrowIsUndoneExactlyAndRefusesASecondSizeSpell) {
  auto mage = make(MonsterType::Human, true);
  auto foe = make(MonsterType::Goblin, false);
  mage->mp = 100;
  mage->currentIntelligence = 10;
  auto e = battle({mage}, {foe});
  // Taken before any cast, as the values that the last removal must bring back.
  const double size = mage->size(), mass = mage->mass();
  magic::CastAttributes at;
  at.caster = mage;
  at.target = mage;
  at.encounter = e.get();
  at.spellTracker = &tracker();
  auto grow = std::make_shared<magic::MagicGrow>();
  grow->scrollLevel = 2;  // power 2: factor 2
  ASSERT_TRUE(grow->cast(at).spellCast);
  ASSERT_TRUE(grow->effect);
  EXPECT_EQ(grow->effect->duration, 300);
  EXPECT_DOUBLE_EQ(mage->size(), size * 2);
  EXPECT_DOUBLE_EQ(mage->mass(), mass * 2);
  EXPECT_EQ(mage->mp, 90);

  // A second size spell from the menu: refused, nothing spent.
  magic::MagicShrink shrink;
  // A refusal comes back as a failReason and must happen before payment, so the caster stays at
  // the 90 points left by Grow.
  EXPECT_EQ(shrink.cast(at).failReason, text::text("magic.sizeAlreadyAltered", {{"name", mage->name()}}));
  EXPECT_EQ(mage->mp, 90);

  // A weaker scroll is refused; an equal one replaces the first.
  magic::CastAttributes scroll = at;
  scroll.castFromScroll = true;
  auto weak = std::make_shared<magic::MagicGrow>();
  EXPECT_EQ(weak->cast(scroll).failReason, text::text("magic.strongerEffectOnTarget"));
  auto equal = std::make_shared<magic::MagicGrow>();
  equal->scrollLevel = 2;
  ASSERT_TRUE(equal->cast(scroll).spellCast);
  // The replaced effect has to be undone before the new one is applied. Stacked, two factors of 2
  // would make the mage four times its size.
  EXPECT_FALSE(grow->effect->active);
  EXPECT_DOUBLE_EQ(mage->size(), size * 2);

  // Only the second effect is still in force, so removing it alone must lead back to the starting
  // size and mass.
  tracker().removeEffect(equal->effect);
  EXPECT_DOUBLE_EQ(mage->size(), size);
  EXPECT_DOUBLE_EQ(mage->mass(), mass);
}

TEST_F(BodySpellsTest, ShrinkNeverDividesByASavedAmountThatIsNotFinite) {
  auto mage = make(MonsterType::Human, true);
  auto foe = make(MonsterType::Goblin, false);
  mage->mp = 100;
  auto e = battle({mage}, {foe});
  const double size = foe->size();
  magic::CastAttributes at;
  at.caster = mage;
  at.target = foe;
  at.encounter = e.get();
  at.spellTracker = &tracker();
  auto shrink = std::make_shared<magic::MagicShrink>();
  ASSERT_TRUE(shrink->cast(at).spellCast);
  EXPECT_DOUBLE_EQ(foe->size(), size / 1.5);
  // Each value stands for an amount that can't be undone: NaN would spread into the size, and zero
  // or a negative number gives no usable one.
  for (double bad : {std::numeric_limits<double>::quiet_NaN(), 0.0, -2.0}) {
    // The effect is marked active again in each round, so that remove() does not meet one that has
    // already ended.
    shrink->effect->active = true;
    shrink->effect->effects.set(SpellEffectType::Size, bad);
    const double now = foe->size();
    shrink->remove();
    EXPECT_TRUE(std::isfinite(foe->size()));
    // With an unusable amount the size is left as it is, so the goblin stays at its shrunken size
    // through all three rounds.
    EXPECT_DOUBLE_EQ(foe->size(), now);
  }
}

TEST_F(BodySpellsTest, RegenerationInBattleCostsTheCasterASecondTurn) {
  auto mage = make(MonsterType::Human, true);
  auto foe = make(MonsterType::Goblin, false);
  mage->mp = 100;
  auto e = battle({mage}, {foe});
  auto turn = std::make_shared<combat::Combatant>();
  turn->fighter = mage;
  // The queue's current combatant is set by hand, since the extra delay is charged to whoever has
  // the turn and no turn has been run here.
  e->turnBasedQueue.currentCombatant = turn;
  magic::MagicRegeneration regen;
  magic::CastAttributes at;
  at.caster = mage;
  at.target = mage;
  at.encounter = e.get();
  at.spellTracker = &tracker();
  ASSERT_TRUE(regen.cast(at).spellCast);
  // The extra turn is one ordinary delay for the caster's speed at a base of 100.
  EXPECT_EQ(turn->delay, e->computeDelay(mage->currentSpeed, 100));
  EXPECT_TRUE(magic::SpellTracker::staticEffectActiveOnActor(SpellEffectType::Regeneration, mage.get()));
  EXPECT_EQ(regen.cast(at).failReason, text::text("magic.spells.regeneration.alreadyAffected"));
}

TEST_F(BodySpellsTest, AGraftTakesTheSourceNameAfterItsRaceAndTheSlotsPlace) {
  auto human = make(MonsterType::Human, true);
  auto goblin = make(MonsterType::Goblin, false);
  auto slot = part(*human, "Left Arm");
  auto source = part(*goblin, "Left Arm");
  ASSERT_TRUE(slot && source);
  slot->severed = slot->useless = true;
  auto hand = part(*human, "Left Hand");
  // The graft returns a new part that takes the slot's place in the body. The old slot pointer is
  // then no longer part of the human and must not be used to look at its arm.
  auto copy = magic::MagicReattach::graft(human, slot, *source, MonsterType::Goblin);
  EXPECT_EQ(copy->name, "Goblin Left Arm");
  EXPECT_EQ(std::count(human->body.begin(), human->body.end(), copy), 1);
  EXPECT_EQ(std::count(human->body.begin(), human->body.end(), slot), 0);
  if (hand) {
    // Parts that hung from the old slot must point to the new one, or the hand would keep a parent
    // that is no longer in the body. The check is skipped if the body has no such hand.
    EXPECT_EQ(hand->parent.lock(), copy);
  }
  // Its own species and a name that already begins so add nothing.
  EXPECT_EQ(magic::MagicReattach::graft(human, copy, *copy, MonsterType::Goblin)->name, "Goblin Left Arm");
  EXPECT_EQ(magic::MagicReattach::graft(goblin, source, *slot, MonsterType::Goblin)->name, "Left Arm");
}

}  // namespace

namespace {

TEST_F(BodySpellsTest, ReattachGraftsAGoblinArmAtItsShareOfHitPointsAndPaysOnlyThen) {
  auto healer = make(MonsterType::Human, true);
  auto human = make(MonsterType::Human, true);
  auto goblin = make(MonsterType::Goblin, false);
  healer->mp = 50;
  auto slot = part(*human, "Left Arm");
  slot->severed = slot->useless = true;
  slot->hp = 0;
  auto arm = std::make_shared<items::Item>();
  arm->type = ItemType::SpecialLimb;
  // The item holds the part it was cut from, and its piece names the goblin culture; the grafted
  // arm is later found under a name with that race in front.
  arm->sourcePart = part(*goblin, "Left Arm");
  auto piece = std::make_shared<items::Piece>();
  piece->culture = MonsterType::Goblin;
  arm->body.push_back(piece);
  auto ground = std::make_shared<items::Inventory>();
  ground->add(arm);
  // The lambda shares the inventory instead of copying it, so emptying or refilling the ground
  // between the stages is seen by the spell.
  magic::magicDeps().getPlayerLocationInventory.set([ground] { return ground; });

  magic::MagicReattach reattach;
  magic::CastAttributes at;
  at.caster = healer;
  at.target = human;
  ASSERT_TRUE(reattach.cast(at).spellCast);
  EXPECT_EQ(healer->mp, 50);  // nothing paid before the stages end
  auto slots = reattach.getMenuAtStage(1, nullptr);
  ASSERT_EQ(slots->items.size(), 1u);
  // The chosen slot has to be handed in before the second menu is asked for, which then lists the
  // limbs to attach.
  reattach.updateStage(1, slots->items.front());
  auto choices = reattach.getMenuAtStage(2, nullptr);
  ASSERT_EQ(choices->items.size(), 1u);

  // The item gone between the stages: nothing to attach, nothing paid.
  ground->items.clear();
  spoken.clear();
  // The ground is looked at again here, not only when the menu was built, so a stale choice
  // neither attaches anything nor costs points.
  reattach.finalize(choices->items.front());
  EXPECT_EQ(spoken.back(), text::text("magic.spells.reattach.nothingToAttach"));
  EXPECT_EQ(healer->mp, 50);

  ground->add(arm);
  // The same choice works once the item is back: a failed finish doesn't use it up.
  reattach.finalize(choices->items.front());
  EXPECT_EQ(healer->mp, 40);
  std::shared_ptr<actors::Part> grafted;
  for (const auto& p : human->body)
    if (p->name == "Goblin Left Arm") grafted = p;
  ASSERT_TRUE(grafted);
  EXPECT_FALSE(grafted->severed);
  // The new arm starts at 5 percent of its own maximum, so one with a maximum of 20 would have 1
  // point.
  EXPECT_NEAR(grafted->hp, grafted->maxHP * 0.05, 1e-9);
  EXPECT_TRUE(ground->items.empty());
}

}  // namespace
