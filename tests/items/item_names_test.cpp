// What an item is called: identification by the stored name's prefix and
// by the party's identified kinds, the quality and size words, stacks,
// locks and the quiver's names.
#include <gtest/gtest.h>

#include "item_fixture.h"
#include "items/party_items.h"
#include "text/text.h"

namespace {

using items::Item;
using items::ItemPtr;

using ItemNames = ItemTest;

TEST_F(ItemNames, AStoredNameBeginningWithThePrefixIsUnidentifiedUntilTheFlagSaysOtherwise) {
  Item sword;
  sword.setBaseName("Unidentified Iron Sword");
  sword.identifiedName = "Iron Sword of Might";
  EXPECT_FALSE(sword.identified());
  EXPECT_EQ(sword.singularName(), text::text("items.name.unidentified", {{"name", "Iron Sword"}}));
  sword.identified_ = true;
  EXPECT_TRUE(sword.identified());
  EXPECT_EQ(sword.singularName(), "Iron Sword of Might");

  // Only the prefix counts, not the word anywhere in the name.
  Item ledger;
  ledger.setName("Ledger of the Unidentified Dead");
  EXPECT_TRUE(ledger.identified());

  // Naming anew sets both names.
  sword.setName("Grey Blade");
  EXPECT_EQ(sword.nameOnly(), "Grey Blade");
  EXPECT_EQ(sword.identifiedName, "Grey Blade");
  EXPECT_TRUE(sword.identified());

  // A saved name that is the prefix alone names nothing, without failing.
  Item bare;
  bare.setBaseName("Unidentified ");
  EXPECT_EQ(bare.singularName(), text::text("items.name.unidentified", {{"name", ""}}));
  EXPECT_EQ(bare.name(), "unidentified");
}

TEST_F(ItemNames, IdentifyingOneItemOfAKindIdentifiesTheKindForTheParty) {
  auto player = party();
  ItemPtr first = stack(StackType::HealingPotion, 1);
  first->setBaseName("Unidentified Potion");
  ItemPtr second = stack(StackType::HealingPotion, 2);
  second->setBaseName("Unidentified Potion");
  EXPECT_FALSE(second->identified());
  first->setIdentified(true);
  EXPECT_TRUE(player->hasIdentifiedGroup(StackType::HealingPotion));
  // Reading the name of another of the kind identifies it; a magic one
  // keeps its secret.
  EXPECT_EQ(second->name(), "2 Healing Potions");
  EXPECT_TRUE(second->identified());
  ItemPtr magic = stack(StackType::HealingPotion, 1);
  magic->setBaseName("Unidentified Potion");
  magic->isMagic = true;
  magic->name();
  EXPECT_FALSE(magic->identified());
}

TEST_F(ItemNames, TheQualityWordNeedsAnOpenMenuAndAWeaponOrGarmentThatIsNotNatural) {
  ItemPtr sword = weapon(WeaponType::Sword, 0.8, MaterialType::Iron, PieceType::Blade, 8, 2);
  std::string decent = text::text("items.quality.decent"), large = text::text("items.size.large");
  EXPECT_EQ(sword->name(), decent + " " + large + " " + sword->identifiedName);
  menu = nullptr;
  EXPECT_EQ(sword->name(), large + " " + sword->identifiedName);
  menu = std::make_shared<menus::Menu>();
  sword->isBodyWeapon = true;
  EXPECT_EQ(sword->name(), large + " " + sword->identifiedName);

  ItemPtr chest = stack(StackType::None, 1, "Chest");
  chest->stackable = false;
  chest->lockDifficulty = 2;
  EXPECT_EQ(chest->name(), text::text("items.name.locked") + " Chest");
  ItemPtr potions = stack(StackType::HealingPotion, 3);
  EXPECT_EQ(potions->name(), "3 Healing Potions");
}

TEST_F(ItemNames, OrdinaryAmmunitionIsNamedAsItsQuiverOfTheGradedName) {
  ItemPtr arrow = maker->weapon({WeaponType::Arrow, 1, MonsterType::Human});
  std::string graded = text::text("items.name.graded", {{"quality", text::text("items.quality.good")},
                                                        {"name", arrow->identifiedName}});
  EXPECT_EQ(arrow->gradedName(), graded);
  EXPECT_EQ(arrow->name(), text::text("items.name.quiver", {{"projectile", graded}}));
  ItemPtr rock = maker->weapon({WeaponType::Rock, 1, MonsterType::Human});
  EXPECT_EQ(rock->quiverName(), text::text("items.name.pouch", {{"projectile", rock->identifiedName}}));
  // Special ammunition is named as any other stack.
  arrow->element = Element::Ice;
  arrow->inStack = 4;
  EXPECT_EQ(arrow->name().find(text::text("items.name.quiver", {{"projectile", ""}})), std::string::npos);
}

TEST_F(ItemNames, RarityWordsAreSpokenOnlyForIdentifiedItems) {
  Item ring;
  ring.setName("Ring");
  EXPECT_EQ(ring.getRarity(), "");
  ring.rarity = 3;
  EXPECT_EQ(ring.getRarity(), " " + text::text("items.rarity.oneOfAKind") + " ");
  ring.rarity = 9;
  EXPECT_EQ(ring.getRarity(), " " + text::text("items.rarity.godly") + " ");
  ring.setBaseName("Unidentified Ring");
  EXPECT_EQ(ring.getRarity(), "");
}

}  // namespace
