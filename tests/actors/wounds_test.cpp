// Wounds: the death test, what a blow makes of a part at or below 0, the
// items a lost part leaves, what falls with it, footing and flight, and
// spell damage outside battle.
#include <gtest/gtest.h>

#include <functional>

#include "actors/death_condition.h"
#include "actors/test_flags.h"
#include "actors/wounds.h"
#include "death_fixture.h"
#include "magic/magic_mold.h"
#include "support/fixed_draws.h"
#include "text/text.h"

namespace {

using actors::Blow;
using actors::WoundWords;
using WoundsTest = DeathTest;

// Each case changes one thing on a fresh human and asks whether it is dead. The threshold is a
// share of maxHP, and reaching it is enough: at 0.6, 60 of 100 points is dead and 60.01 is not.
TEST_F(WoundsTest, TheDeathTestTakesTheThresholdLostPartsAndFatalParts) {
  struct Case {
    const char* what;
    std::function<void(actors::Actor&)> change;
    bool dead;
  };
  const Case cases[] = {
      {"whole", [](actors::Actor&) {}, false},
      {"at its threshold", [](actors::Actor& a) { a.threshold = 0.6, a.hp = a.maxHP * 0.6; }, true},
      {"just above it", [](actors::Actor& a) { a.threshold = 0.6, a.hp = a.maxHP * 0.6 + 0.01; }, false},
      {"no parts", [](actors::Actor& a) { a.body.clear(); }, true},
      {"every part lost",
       [](actors::Actor& a) {
         // The condition picks which flag to set, since both branches are assignable members.
         // Fatal parts are severed and the others made useless, so the case mixes both ways of
         // losing a part.
         for (const auto& p : a.body) (p->fatal ? p->severed : p->useless) = true;
       },
       true},
      {"a useless fatal part", [](actors::Actor& a) { part(a, "Head")->useless = true; }, true},
      {"a useless hand", [](actors::Actor& a) { part(a, "Left Hand")->useless = true; }, false},
  };
  for (const Case& c : cases) {
    auto a = make(MonsterType::Human, false);
    // Set before the case's own change, so that the human's usual threshold cannot decide the
    // result and the two threshold cases can still put in their own.
    a->threshold = 0;
    c.change(*a);
    EXPECT_EQ(actors::isTargetDead(*a), c.dead) << c.what;
  }
}

TEST_F(WoundsTest, ASlashThatCutsAHandFromFiveToMinusSixLeavesAWieldableHandAndDropsTheWeapon) {
  auto foe = make(MonsterType::Goblin, false);
  auto hand = part(*foe, "Left Hand");
  hand->m = std::make_shared<items::Material>();
  // The hand's own hardness feeds two results below: the left item's material is one harder, 3,
  // and its damage is 7 + 2 + 1 = 10.
  hand->m->hardness = 2;
  auto sword = item("Sword");
  hand->equipped = sword;
  hand->wielding = true;
  hand->maxHP = 5;
  // Below minus the hand's full 5 points, deep enough for an armed slash to sever it and not just
  // mangle it.
  hand->hp = -6;
  // Kept from before the blow, because losing the hand takes its share of coordination off the
  // actor.
  const double coord = foe->coord;
  actors::woundPart(*foe, hand, Blow{AttackType::Slash, BodyWeaponType::None, true, "Ann"}, WoundWords::Battle);

  EXPECT_TRUE(hand->severed);
  EXPECT_TRUE(hand->useless);
  EXPECT_EQ(foe->coord, coord - hand->coordination);
  ASSERT_EQ(ground.size(), 2u);  // the hand, then the sword
  const actors::LeftItem& left = of(ground[0]).left;
  EXPECT_EQ(left.type, ItemType::SpecialLimb);
  EXPECT_EQ(left.wearSlot, WearType::Hands);
  EXPECT_EQ(left.pieceType, PieceType::Shaft);
  EXPECT_EQ(left.material->hardness, 3);
  EXPECT_EQ(left.baseDamage, 10);  // 7 + 2 + 1
  EXPECT_EQ(left.baseAccuracy, 0.8);
  EXPECT_EQ(left.sourcePart, hand);
  // The left item must get a material of its own. Hardening the shared one would also change the
  // part it came from.
  EXPECT_EQ(hand->m->hardness, 2);  // the body's own material is untouched
  EXPECT_EQ(left.name, text::text("actors.severed.name", {{"owner", foe->name()}, {"part", hand->displayName()}}));
  // The very sword that was held, not a copy, and the hand lets go of it, so that it does not
  // exist both in the hand and on the ground.
  EXPECT_EQ(ground[1], sword);
  EXPECT_EQ(hand->equipped, nullptr);
  text::Params who{{"the", "The "}, {"name", foe->name()}};
  EXPECT_EQ(spoken, (std::vector<std::string>{
                        text::text("combat.wounds.severed", {{"name", "The " + foe->name()}, {"part", hand->displayName()}}),
                        text::text("actors.drops", {{"the", "The "}, {"name", foe->name()}, {"item", "Sword"}})}));
}

// A part at or below 0 is useless in all of these cases; what else happens depends on the rest. At
// minus its maximum an armed slash severs an arm and an armed crush breaks it. A pierce or an
// unarmed crush adds nothing and is not spoken of. The waist is only mangled, even at twice that
// depth.
TEST_F(WoundsTest, WhatABlowMakesOfAPartDependsOnItsDepthTheAttackAndThePart) {
  struct Case {
    const char* what;
    const char* partName;
    // The part's hit points as a multiple of its maximum: -0.5 on a part of 10 sets it to -5. This
    // keeps the cases independent of how large the goblin's parts are.
    double hpOfMax;
    AttackType attack;
    bool armed;
    const char* line;  // under actors.damage, or nothing
    bool severed, broken;
  };
  const Case cases[] = {
      {"a shallow slash", "Left Arm", -0.5, AttackType::Slash, true, "mangled", false, false},
      {"a crushed waist at -2 x max", "Waist", -2, AttackType::Crush, true, "mangled", false, false},
      {"a slashed waist", "Waist", -2, AttackType::Slash, true, "mangled", false, false},
      {"a crushed arm", "Left Arm", -1, AttackType::Crush, true, "shattered", false, true},
      {"an unarmed crush", "Left Arm", -1, AttackType::Crush, false, nullptr, false, false},
      {"a deep pierce", "Left Arm", -1, AttackType::Pierce, true, nullptr, false, false},
      {"a deep slash", "Left Arm", -1, AttackType::Slash, true, "severed", true, false},
  };
  for (const Case& c : cases) {
    // The fixture collects lines and fallen items for the whole test, so both lists are emptied
    // before each case.
    spoken.clear();
    ground.clear();
    auto foe = make(MonsterType::Goblin, false);
    auto p = part(*foe, c.partName);
    p->hp = p->maxHP * c.hpOfMax;
    actors::woundPart(*foe, p, Blow{c.attack, BodyWeaponType::None, c.armed, "Ann"}, WoundWords::Actor);
    EXPECT_TRUE(p->useless) << c.what;
    EXPECT_EQ(p->severed, c.severed) << c.what;
    EXPECT_EQ(p->broken, c.broken) << c.what;
    // Something lies on the ground exactly when the part was severed. A shattered or mangled part
    // stays on the body.
    EXPECT_EQ(ground.empty(), !c.severed) << c.what;
    // Stops the test when a line was expected and none was spoken, because front() on an empty
    // list is undefined.
    ASSERT_FALSE(spoken.empty() && c.line) << c.what;
    if (c.line)
      EXPECT_EQ(spoken.front(), text::text(std::string("actors.damage.") + c.line,
                                           {{"the", "The "}, {"name", foe->name()}, {"part", p->displayName()}}))
          << c.what;
    else
      EXPECT_TRUE(spoken.empty()) << c.what;
  }
  // A part above 0 takes no wound at all.
  auto foe = make(MonsterType::Goblin, false);
  auto arm = part(*foe, "Left Arm");
  // Barely above 0, with a slash that could otherwise wound: the depth check comes before the kind
  // of attack.
  arm->hp = 0.1;
  actors::woundPart(*foe, arm, Blow{AttackType::Slash, BodyWeaponType::None, true, ""}, WoundWords::Actor);
  EXPECT_FALSE(arm->useless);
}

TEST_F(WoundsTest, ABiteThatSeversSwallowsAboveNineTenthsAndLeavesNothing) {
  // One draw on each side of the limit: 0.95 is above 0.9 and swallows the hand, 0.5 spits it out.
  for (double draw : {0.95, 0.5}) {
    spoken.clear();
    ground.clear();
    auto hero = make(MonsterType::Human, true);
    // A named hero is spoken of as "Ann", without the article that the goblins get.
    hero->named = true;
    hero->firstName_ = "Ann";
    auto hand = part(*hero, "Right Hand");
    // Exactly minus the maximum is already deep enough to sever.
    hand->hp = -hand->maxHP;
    // Fixes the random draw that decides between swallowing and spitting out. It is made anew in
    // each round, so each round meets its own number.
    FixedDraws draws({draw});
    actors::woundPart(*hero, hand, Blow{AttackType::Slash, BodyWeaponType::Bite, true, "The Wolf"},
                      WoundWords::Battle);
    const bool swallowed = draw > 0.9;
    EXPECT_TRUE(hand->severed) << draw;
    // A swallowed hand leaves no item, and one spat out falls to the ground like any severed part.
    EXPECT_EQ(ground.size(), swallowed ? 0u : 1u) << draw;
    text::Params p{{"attacker", "The Wolf"}, {"name", "Ann"}, {"part", hand->displayName()}};
    // At least two, since other lines may follow; it also guards the two indexed reads below.
    ASSERT_GE(spoken.size(), 2u);
    EXPECT_EQ(spoken[0], text::text("combat.wounds.bittenOff", p));
    EXPECT_EQ(spoken[1], text::text(swallowed ? "combat.wounds.swallowed" : "combat.wounds.spat", p));
  }
}

TEST_F(WoundsTest, AFootAloneKeepsTheFootingALegTakesItsFootAndTheActorFallsOver) {
  auto hero = make(MonsterType::Human, false);
  hero->updateMaxBalanceAndCoordination();
  // An assertion because the balances below are counted down from it: 40, then 30 without the left
  // foot, then 10 without the right leg and its foot.
  ASSERT_EQ(hero->balanceMax, 40);
  auto boot = item("Boot");
  // The boot is on the foot, but only the leg is removed below. It falls because the loss passes
  // on to the parts the leg bears.
  part(*hero, "Right Foot")->worn = boot;
  actors::removeFromDamage(*hero, part(*hero, "Left Foot"), false);
  EXPECT_EQ(hero->balance, 30);
  EXPECT_EQ(hero->bodyPosition, BodyPosition::Standing);
  EXPECT_TRUE(spoken.empty());

  const double hp = hero->hp;
  auto foot = part(*hero, "Right Foot");
  actors::removeFromDamage(*hero, part(*hero, "Right Leg"), false);
  EXPECT_TRUE(foot->useless);
  EXPECT_EQ(hero->balance, 10);
  // The foot's points are read after the call, so the foot has to keep its own hp when it is lost
  // with the leg. The actor's total falls by that amount alone, not by the leg's points as well.
  EXPECT_EQ(hero->hp, hp - foot->hp);  // the foot's hit points go with it
  EXPECT_EQ(hero->bodyPosition, BodyPosition::Sitting);
  // The only line spoken in the whole test. The first foot was lost without a word, and the boot
  // gets no line about being dropped.
  EXPECT_EQ(spoken, std::vector<std::string>{text::text("actors.fallsOver", {{"the", "The "}, {"name", hero->name()}})});
  EXPECT_EQ(ground, std::vector<ItemPtr>{boot});  // worn things fall silently
}

TEST_F(WoundsTest, AFlierThatLosesAWingIsGroundedAndAFatalPartKills) {
  auto bat = make(MonsterType::Human, false);
  // A human has no wing, so one is made by hand and added to the body. It needs its name and hit
  // points before it is removed.
  auto wing = std::make_shared<actors::Part>();
  wing->name = "Left Wing";
  wing->maxHP = wing->hp = 5;
  bat->body.push_back(wing);
  bat->flying = true;
  actors::removeFromDamage(*bat, wing, false);
  EXPECT_FALSE(bat->flying);
  EXPECT_EQ(spoken.back(), text::text("actors.grounded", {{"the", "The "}, {"name", bat->name()}}));

  auto head = part(*bat, "Head");
  actors::removeFromDamage(*bat, head, true);
  EXPECT_TRUE(bat->dead);
  ASSERT_TRUE(bat->deathDetails);
  // The death record points at the lost part itself, so a later report can name it.
  EXPECT_EQ(bat->deathDetails->fatalPart, head);
  // Just one item after two losses: the head left one and the wing did not.
  ASSERT_EQ(ground.size(), 1u);
  EXPECT_EQ(of(ground[0]).left.type, ItemType::SpecialHead);
  EXPECT_EQ(of(ground[0]).left.wearSlot, WearType::Head);
}

TEST_F(WoundsTest, SpellDamageHitsOnePartSpeaksOnceAndSparesAnInvulnerableParty) {
  auto spell = std::make_shared<magic::MagicMold>();
  spell->element = Element::Fire;
  // Both ends are equal, so the damage is 10 whatever the draw.
  spell->damageRange = core::FloatRange(10, 10);
  auto hero = make(MonsterType::Human, true);
  auto mage = make(MonsterType::Human, true);
  actors::testFlags().partyInvulnerable = true;
  const double hp = hero->hp;
  actors::DamageAttributes hit;
  hit.spell = spell;
  hit.cause = DamageCause::Spell;
  // An invulnerable party member takes nothing: the call reports no death and the hit points stay
  // as they were. The flag is cleared afterwards, before the rest of the test.
  EXPECT_FALSE(actors::takeDamage(hero, hit));
  EXPECT_EQ(hero->hp, hp);
  actors::testFlags().partyInvulnerable = false;

  auto foe = make(MonsterType::Goblin, false);
  // The resistance multiplies the damage, so the 10 points of fire become the 5 that are spoken.
  foe->resistances.addElementResistance(Element::Fire, 0.5);
  auto arm = part(*foe, "Left Arm");
  // Less than the blow, so that the two losses differ: the part goes down by all 5 to -3, while
  // the actor loses only the 2 the arm still had.
  arm->hp = 2;
  const double before = foe->hp;
  // Draws: the damage, the aim (kept), then the part at the aimed place.
  FixedDraws draws({0.5, 0.4, 0.0});
  hit.location = BodyLocation::Left;
  bool dead = actors::takeDamage(foe, hit);
  auto struck = part(*foe, "Left Arm");
  EXPECT_FALSE(dead);
  EXPECT_EQ(arm->hp, -3);      // 10 x 0.5
  // No more than the arm had, and the hand it bears goes with it.
  EXPECT_EQ(foe->hp, before - 2 - part(*foe, "Left Hand")->hp);
  EXPECT_TRUE(arm->useless);
  EXPECT_FALSE(arm->severed);  // a spell never severs
  ASSERT_GE(spoken.size(), 3u);
  EXPECT_EQ(spoken[0], arm->displayName());
  EXPECT_EQ(spoken[1], text::text("actors.damage.amount", {{"damage", "5"}}));
  EXPECT_EQ(spoken[2], text::text("actors.damage.mangled", {{"the", "The "}, {"name", foe->name()}, {"part", arm->displayName()}}));
  EXPECT_EQ(struck, arm);

  // A blast that kills: the death is the caster's spell, and the victim is killed.
  spell->setCaster(mage);
  // One point above the death threshold, so the blow's 5 points are enough to cross it.
  foe->hp = foe->maxHP * foe->threshold + 1;
  // A single draw is given, for the damage. The struck part is named in the attributes, so no
  // place has to be drawn.
  FixedDraws more({0.5});
  hit.location = BodyLocation::Random;
  hit.partDamaged = part(*foe, "Torso");
  EXPECT_TRUE(actors::takeDamage(foe, hit));
  EXPECT_TRUE(foe->killed);
  ASSERT_TRUE(foe->deathDetails);
  // The record ties the death to the spell and to its caster, which is why the caster is set
  // before the blow.
  EXPECT_EQ(foe->deathDetails->deathBy, DeathBy::Spell);
  EXPECT_EQ(foe->deathDetails->killedBy, mage);
  EXPECT_EQ(foe->deathDetails->fatalSpell, spell);
}

TEST_F(WoundsTest, ASpellOnEveryMatchingPartHitsEachOnceAndAnAimAtNothingStillHitsOne) {
  auto spell = std::make_shared<magic::MagicMold>();
  spell->damageRange = core::FloatRange(1, 1);
  spell->affectsAllMatchingPartsAtLocation = true;
  auto foe = make(MonsterType::Goblin, false);
  actors::DamageAttributes hit;
  hit.spell = spell;
  hit.cause = DamageCause::Spell;
  hit.location = BodyLocation::Left;
  {
    // The block ends the fixed draws here, before the second half of the test sets up its own.
    FixedDraws draws({0.5, 0.5});  // the damage, the aim kept
    actors::takeDamage(foe, hit);
  }
  int amounts = 0;
  // Each comparison adds 1 or 0, which counts the damage lines among all that was spoken.
  for (const auto& l : spoken) amounts += l == text::text("actors.damage.amount", {{"damage", "1"}});
  int left = 0;
  for (const auto& p : foe->body)
    if (p->checkFlag(BodyLocation::Left)) {
      ++left;
      EXPECT_EQ(p->hp, p->maxHP - 1) << p->name;
    }
  // With a single part on the left, hitting one and hitting all would look the same, so the body
  // must have at least two.
  EXPECT_GE(left, 2);
  // One damage line for each part struck, so no part is hit or spoken of twice.
  EXPECT_EQ(amounts, left);

  // An aim at a place the body has no part at still hits one part.
  auto blob = make(MonsterType::Goblin, false);
  // The torso is fetched before the old list is replaced, and becomes the only part. Nothing on
  // this body matches the left side that the same attributes still aim at.
  blob->body = {part(*blob, "Torso")};
  const double hp = blob->hp;
  FixedDraws draws({0.5, 0.5});
  actors::takeDamage(blob, hit);
  EXPECT_EQ(blob->hp, hp - 1);
}

}  // namespace
