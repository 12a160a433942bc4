// Wearing and wielding: hands and sizes, what comes off to make room, the
// best place for an item, taking it off, the weapons in hand and the
// elements worn.
#include <gtest/gtest.h>

#include <exception>
#include <stdexcept>

#include "item_fixture.h"
#include "items/blanks.h"
#include "items/party_items.h"
#include "page/callbacks.h"
#include "page/sim/sim.h"
#include "text/text.h"

namespace {

using items::ItemList;
using items::ItemPtr;

using EquipmentTest = ItemTest;

// Lists the parts that grip the item, one entry per part, so the size tells how many hands are on
// it. A part that has the item but is not marked as wielding is left out.
actors::Body holding(const actors::Actor& a, const ItemPtr& item) {
  actors::Body out;
  for (const auto& p : a.body)
    if (p->wielding && p->equipped == item) out.push_back(p);
  return out;
}

TEST_F(EquipmentTest, ATwoHandedWeaponTakesTheDaggerOffTheOtherHand) {
  auto player = party();
  auto ann = player->hero.front();
  ItemPtr dagger = weapon(WeaponType::Dagger, 1, MaterialType::Iron, PieceType::Blade, 4, 0.5);
  ASSERT_TRUE(ann->equip(dagger));
  ASSERT_EQ(holding(*ann, dagger).size(), 1u);

  ItemPtr great = maker->weapon({WeaponType::GreatSword, 1, MonsterType::Human});
  // For this hero the great sword needs two hands, so the one hand left free beside the dagger is
  // not enough.
  EXPECT_EQ(ann->getNumberOfNeededParts(*great), 2);
  auto removed = ann->equip(great);
  // The result is tested before it is read: a refusal gives an empty result, while success gives
  // the list of what came off.
  ASSERT_TRUE(removed);
  EXPECT_EQ(*removed, (ItemList{dagger}));
  EXPECT_EQ(holding(*ann, great).size(), 2u);
  EXPECT_FALSE(dagger->inUse);
  EXPECT_TRUE(dagger->equippedBy.expired());
  EXPECT_TRUE(ann->inv->holds(*dagger));
  EXPECT_TRUE(great->inUse);
  // A weapon held in two hands is listed once per hand, so code that counts weapons from this list
  // must expect repeats.
  EXPECT_EQ(ann->getWieldedWeapons(), (ItemList{great, great}));

  // Through equipOn the result also names what came off.
  ann->remove(great);
  ann->equipOn(dagger, ann->getFreePartsFrom(WearType::Hands, ItemType::Weapon).front());
  // The dagger is in one hand, so the first free part is the other one. The great sword still
  // needs both, which forces the dagger off.
  auto result = ann->equipOn(great, ann->getFreePartsFrom(WearType::Hands, ItemType::Weapon).front());
  EXPECT_TRUE(result.equipped);
  EXPECT_EQ(result.removedItems, (std::vector<std::string>{dagger->name()}));
}

TEST_F(EquipmentTest, AWeaponTooLargeIsRefusedAndStaysWithTheHero) {
  auto player = party();
  auto small = hero(player, MonsterType::Human, 0.3);
  player->hero = {small};
  ItemPtr sword = weapon(WeaponType::Sword, 1, MaterialType::Iron, PieceType::Blade, 8, 1);
  ground->add(sword);
  // At size 0.3 the sword needs three parts, more than a human has hands.
  EXPECT_EQ(small->getNumberOfNeededParts(*sword), 3);
  EXPECT_FALSE(small->isGoodSize(*sword));
  // A real part is passed, so the refusal is about size. It comes back as a result with a reason,
  // unlike the null part in the next test, which throws.
  auto result = small->equipOn(sword, small->getEquipableParts().front());
  EXPECT_FALSE(result.equipped);
  std::string who = text::definiteArticle(*small) + small->name();
  // The article may be empty and leave a leading blank, which the message does not have.
  who = who.substr(who.find_first_not_of(' '));
  EXPECT_EQ(result.reason, text::text("items.equip.tooLarge", {{"item", sword->name()}, {"name", who}, {"count", 2}}));
  EXPECT_TRUE(holding(*small, sword).empty());
  EXPECT_FALSE(sword->inUse);
  // Taken from the ground, it is the hero's now, refused or not.
  EXPECT_TRUE(small->inv->holds(*sword));
  // equip() chooses the part itself and meets the same limit, which it reports as an empty result.
  EXPECT_FALSE(small->equip(sword));
}

TEST_F(EquipmentTest, FailuresNameTheItemAndTheActorAndKeepTheirCause) {
  auto player = party();
  auto ann = player->hero.front();
  ItemPtr sword = weapon();
  try {
    ann->equipOn(sword, nullptr);
    ADD_FAILURE() << "a missing part was accepted";
  } catch (const std::runtime_error& e) {
    EXPECT_EQ(std::string(e.what()), "Unable to equip item " + sword->name() + " on " + ann->name());
    try {
      // Does nothing when no cause is nested, so the failure after it is reached just when the
      // cause was lost.
      std::rethrow_if_nested(e);
      ADD_FAILURE() << "no cause kept";
    } catch (const std::runtime_error& cause) {
      EXPECT_STREQ(cause.what(), "Passed a null part to Equip method.");
    }
  }
  // The same error, this time caught by the guard and written to the console instead of reaching
  // the caller.
  page::runGuarded([&] { ann->equipOn(sword, nullptr); });
  ASSERT_FALSE(page::sim::consoleLines().empty());
  EXPECT_NE(page::sim::consoleLines().back().text.find("Unable to equip item"), std::string::npos);
}

TEST_F(EquipmentTest, EquipReplacesTheItemItBeatsMostAndRemovalReturnsItemsToTheirOwners) {
  auto player = party();
  auto ann = player->hero.front();
  // Better than the next dagger in quality, material and damage alike, so which of the two must
  // give way is beyond doubt.
  ItemPtr good = weapon(WeaponType::Dagger, 1.5, MaterialType::Steel, PieceType::Blade, 6, 0.5);
  ItemPtr poor = weapon(WeaponType::Dagger, 0.5, MaterialType::Copper, PieceType::Blade, 3, 0.5);
  ann->equip(good);
  ann->equip(poor);
  ItemPtr sword = weapon(WeaponType::Sword, 1, MaterialType::Iron, PieceType::Blade, 8, 0.5);
  auto removed = ann->equip(sword);
  ASSERT_TRUE(removed);
  // Both hands are full and the sword needs one. The poor dagger goes, and the good one keeps its
  // hand.
  EXPECT_EQ(*removed, (ItemList{poor}));
  EXPECT_EQ(holding(*ann, good).size(), 1u);

  // An item of no hero's taken off goes to the pack; a foe keeps its own.
  auto bob = hero(player);
  player->hero.push_back(bob);
  ItemPtr found = weapon();
  bob->equipOn(found, bob->getEquipableParts().front());
  // Equipping put the sword in bob's pack. Taking it out again leaves an item in hand that no pack
  // holds, which is the case remove() has to handle.
  bob->inv->remove(*found);
  bob->remove(found);
  EXPECT_TRUE(items::partyHolds(*player, *found));
  // Both daggers and the first sword, still listed while worn or after coming off, and the one
  // just found: four.
  EXPECT_EQ(items::playerInventory(*player).items.size(), 4u);

  // The seed fixes the random draws, so the goblin is built alike on each run.
  auto goblin = core::withSeed(2, [&] { return actors::newBareActor(*tmpl(MonsterType::Goblin)); });
  ItemPtr club = weapon(WeaponType::Club, 1, MaterialType::Ash, PieceType::Shaft, 5, 0.5);
  goblin->equipOn(club, goblin->getEquipableParts().front());
  EXPECT_TRUE(goblin->inv->holds(*club));
  goblin->inv->remove(*club);
  goblin->remove(club);
  // Taken off a foe, the club goes back to the goblin's own pack and not to the party's.
  EXPECT_TRUE(goblin->inv->holds(*club));
  EXPECT_FALSE(goblin->equip(stack(StackType::HealingPotion, 1)));
}

TEST_F(EquipmentTest, TheWeaponsInHandTheBestOfThemAndTheNaturalOnes) {
  auto player = party();
  auto ann = player->hero.front();
  ASSERT_FALSE(ann->bodyWeapons.empty());
  // With nothing in hand the natural weapons are the answer, and NoBody leaves them out.
  EXPECT_EQ(ann->getWieldedWeapons(), ann->bodyWeapons);
  EXPECT_TRUE(ann->getWieldedWeapons(WeaponPick::NoBody).empty());
  ItemPtr copper = weapon(WeaponType::Dagger, 1, MaterialType::Copper, PieceType::Blade, 6, 0.5);
  ItemPtr steel = weapon(WeaponType::Dagger, 1, MaterialType::Steel, PieceType::Blade, 4, 0.5);
  ann->equip(copper);
  ann->equip(steel);
  // Damage x hardness: 6 x 3 = 18 against 4 x 5.5 = 22.
  EXPECT_EQ(ann->getWieldedWeapons(WeaponPick::Best), (ItemList{steel}));
  EXPECT_EQ(ann->getWieldedWeapons(WeaponPick::NoBody).size(), 2u);
}

TEST_F(EquipmentTest, WornElementsWeighQualityByThePartsShare) {
  auto player = party();
  auto ann = player->hero.front();
  ItemPtr hat = garment(MaterialType::Leather, 1.2, WearType::Head);
  hat->element = Element::Fire;
  ann->equip(hat);
  auto head = ann->getPartFromWearType(WearType::Head).front();
  auto elements = ann->getMyItemElements();
  ASSERT_EQ(elements.size(), 1u);
  // The item's quality is scaled by the head's share of the body: with a share of 0.1 it would be
  // 1.2 x 0.1 = 0.12.
  EXPECT_DOUBLE_EQ(elements.at(Element::Fire), 1.2 * head->massRatio);
  ann->remove(hat);
  // The element's entry is gone altogether, not left behind with a weight of zero.
  EXPECT_TRUE(ann->getMyItemElements().empty());
}

TEST_F(EquipmentTest, WhatNoLongerFitsIsGrippedFirmerOrDropped) {
  auto player = party();
  auto ann = player->hero.front();
  ItemPtr sword = weapon(WeaponType::Sword, 1, MaterialType::Iron, PieceType::Blade, 8, 1);
  ann->equip(sword);
  ann->setSize(0.5);  // now two hands are needed
  // Changing the size is one step and checking the grip another: without this call the test would
  // have nothing to look at.
  ann->dropWeaponsThatNoLongerFit();
  // One hand was on the sword before. It stays in hand and the free hand joins, so nothing is
  // dropped.
  EXPECT_EQ(holding(*ann, sword).size(), 2u);
  EXPECT_EQ(spoken.back(), items::trimBlanks(text::text("actors.grip.firmer", {{"the", text::definiteArticle(*ann)},
                                                                               {"name", ann->name()},
                                                                               {"his", text::possessivePronoun(*ann)},
                                                                               {"item", sword->name()}})));
  ann->setSize(0.3);  // three: more than the hands
  ann->dropWeaponsThatNoLongerFit();
  EXPECT_TRUE(holding(*ann, sword).empty());
  EXPECT_EQ(spoken.back().rfind("The ", 0), 0u) << spoken.back();
  EXPECT_EQ(ground->items, (ItemList{sword}));
  // A dropped weapon leaves the pack too, where one taken off with remove() stays with the party.
  EXPECT_FALSE(items::partyHolds(*player, *sword));
  EXPECT_FALSE(sword->inUse);
}

TEST_F(EquipmentTest, ACompleteRestoreMendsEverything) {
  auto player = party();
  auto ann = player->hero.front();
  ann->hp = 1;
  ann->mp = 0;
  ann->dead = true;
  ann->canStand = false;
  ann->bodyPosition = BodyPosition::Prone;
  ann->balance = 0;
  // The comma keeps both assignments in the loop's single statement, and the chain sets the three
  // flags together.
  for (const auto& p : ann->body) p->hp = 0, p->broken = p->severed = p->useless = true;
  ann->completeRestore();
  EXPECT_EQ(ann->hp, ann->maxHP);
  EXPECT_EQ(ann->mp, ann->maxMP);
  EXPECT_FALSE(ann->dead);
  EXPECT_TRUE(ann->canStand);
  EXPECT_EQ(ann->bodyPosition, BodyPosition::Standing);
  EXPECT_EQ(ann->balance, ann->balanceMax);
  for (const auto& p : ann->body) {
    EXPECT_EQ(p->hp, p->maxHP);
    EXPECT_FALSE(p->broken || p->severed || p->useless);
  }
}

TEST_F(EquipmentTest, WhatAnActorCouldEverUseAndWhatItIsTrainedFor) {
  auto player = party();
  auto ann = player->hero.front();
  ann->job[0] = actors::makeJob(JobType::Fighter, true, ann);
  // Making the job and loading its abilities are separate steps. The sword checks below count on
  // both.
  ann->job[0]->loadJobAbilities(ann);
  ItemPtr sword = weapon();
  sword->useSkill = SkillType::Swords;
  EXPECT_TRUE(ann->couldEverUse(*sword));
  EXPECT_TRUE(ann->isTrainedFor(*sword));
  // useSkill is still Swords, so it is the required skill by itself that rules the weapon out.
  sword->requiredSkill = SkillType::Evocation;
  EXPECT_FALSE(ann->couldEverUse(*sword));
  // Being trained goes by useSkill, which now names a skill this fighter does not have.
  sword->useSkill = SkillType::Evocation;
  EXPECT_FALSE(ann->isTrainedFor(*sword));
  EXPECT_FALSE(ann->couldEverUse(*stack(StackType::HealingPotion, 1)));
  ItemPtr tail = garment(MaterialType::Leather, 1, WearType::Tail);
  // A human body has no tail to wear it on.
  EXPECT_FALSE(ann->couldEverUse(*tail));
  // Size 9 asks for far more hands than a human has, so no skill could make this maul usable.
  ItemPtr huge = weapon(WeaponType::Maul, 1, MaterialType::Iron, PieceType::Shaft, 8, 9);
  EXPECT_FALSE(ann->couldEverUse(*huge));
}

}  // namespace
