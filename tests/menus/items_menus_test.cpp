// The party's item menus in the running game: the inventory's opening and
// empty categories, a use that needs no target, chests by lock, skill, key
// and bash, and wearing gear straight from the floor.
#include <gtest/gtest.h>

#include <functional>

#include "battle_fixture.h"
#include "items/argument_records.h"
#include "items/chest_key.h"
#include "menus/items_menus.h"
#include "support/test_item_maker.h"

namespace {

using HeroPtr = std::shared_ptr<actors::Actor>;
using ItemsMenusTest = BattleMenusTest;

// Differs from a plain item in keyItem() alone, which is enough to move it from category 0 to
// category 5.
struct KeyThing : items::Item {
  bool keyItem() const override { return true; }
};

// One pack and the opening it should lead to. Category numbers are indexes into the menu's
// categoryList: 0 is all items, 4 what is in use and 5 key items.
struct OpeningCase {
  const char* name;
  std::function<void(items::Inventory&)> pack;
  int32_t category;       // -1: no menu
  bool namedAtOnce;       // the menu's and the category's names heard at once
};

class InventoryOpening : public BattleMenusTest, public ::testing::WithParamInterface<OpeningCase> {};

TEST_P(InventoryOpening, OpensOnTheFirstOfAllKeyItemsAndEquippedThatHoldsAnything) {
  const OpeningCase& c = GetParam();
  auto ana = hero("Ana");
  c.pack(*ana->inv);
  game->inventoryMenu();
  // With nothing to show there is a message and no menu. The return also keeps -1 from being used
  // as an index into categoryList below.
  if (c.category < 0) {
    EXPECT_TRUE(heardKey("explore.inventory.empty"));
    EXPECT_FALSE(game->menuOpen());
    return;
  }
  auto menu = game->activeMenu();
  ASSERT_EQ(menu->type, MenuType::Inventory);
  EXPECT_EQ(menu->categoryId, c.category);
  EXPECT_EQ(menu->items.size(), 1u);
  EXPECT_EQ(menu->categoryList.size(), 6u);
  // Both names must be heard exactly once for the left side to be true, so the "anything" case,
  // with false, expects that at least one of them was not.
  EXPECT_EQ(heard(line("explore.inventory.menu")) == 1 && heard(menu->categoryList[static_cast<size_t>(c.category)].name) == 1,
            c.namedAtOnce);
  // spoken marks a menu whose name has already been said; while it is false the name is still to
  // come.
  EXPECT_EQ(menu->spoken, c.namedAtOnce);
}

const OpeningCase kOpenings[] = {
    {"empty", [](items::Inventory&) {}, -1, false},
    {"anything", [](items::Inventory& inv) { inv.add(BattleMenusTest::thing("coin")); }, 0, false},
    {"onlyKeyItems", [](items::Inventory& inv) { inv.add(std::make_shared<KeyThing>()); }, 5, true},
    {"onlyWhatIsInUse",
     [](items::Inventory& inv) {
       // Being in use takes the cap out of category 0, which is then empty, so the menu opens on
       // category 4.
       auto worn = BattleMenusTest::thing("cap", ItemType::Clothing);
       worn->inUse = true;
       inv.add(worn);
     },
     4, true},
};

// The case names become part of the test names, so they must be unique and hold no spaces or
// punctuation.
INSTANTIATE_TEST_SUITE_P(Packs, InventoryOpening, ::testing::ValuesIn(kOpenings),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(ItemsMenusTest, AnEmptyCategorySaysNoneAndKeepsTheRowsAFullOneReplacesThem) {
  auto ana = hero("Ana");
  ana->inv->add(thing("coin"));
  auto potion = thing("tonic", ItemType::Expendible);
  ana->inv->add(potion);
  game->inventoryMenu();
  auto menu = game->activeMenu();
  ASSERT_EQ(menu->items.size(), 2u);
  // Moved off the first row so that the reset to 0 can be seen. The empty category resets the
  // selection even though both rows stay.
  menu->setSelection(1);
  // changeCategory() reads the category from the menu, so the number is set before the call.
  menu->categoryId = 1;  // weapons, as the category key steps it
  game->changeCategory(*menu, false);
  EXPECT_EQ(heard(line("explore.inventory.categoryEmpty")), 1);
  EXPECT_EQ(line("explore.inventory.categoryEmpty"), " None.");
  EXPECT_EQ(menu->items.size(), 2u);
  EXPECT_EQ(menu->selection(), 0);
  menu->categoryId = 3;  // expendables
  game->changeCategory(*menu, false);
  ASSERT_EQ(menu->items.size(), 1u);
  EXPECT_EQ(menu->items[0].element.get<items::Item>(), potion);
}

// An expendable that needs no target, counting its uses and their target.
struct Tonic : items::Item {
  // Points at a vector owned by the test, which must outlive the item. Copies carry the same
  // pointer, so a use of a copy is counted in the same place.
  std::vector<items::ItemTarget>* targets = nullptr;
  void activate(const items::ItemActivationAttributes& a) override {
    targets->push_back(a.target);
    setIdentified(true);
  }
  // Must return a Tonic: a plain Item copy would lose the activate() that does the counting.
  std::shared_ptr<items::Item> copy() const override { return std::make_shared<Tonic>(*this); }
};

TEST_F(ItemsMenusTest, AUseWithoutATargetIsAUseOnItselfWithTheWholeUpdate) {
  auto ana = hero("Ana");
  std::vector<items::ItemTarget> targets;
  auto tonic = std::make_shared<Tonic>();
  tonic->targets = &targets;
  // The prefix makes the tonic unidentified, so that its first use has something to identify and
  // the message can be checked.
  tonic->setName(std::string(items::kUnidentifiedPrefix) + "tonic");
  tonic->type = ItemType::Expendible;
  // The last flag is what lets chooseRow() lead straight to the use, with no choice of target in
  // between.
  tonic->activateable = tonic->hasAdditionalMenus = tonic->doesntRequireTarget = true;
  tonic->expendible = tonic->stackable = true;
  tonic->inStack = 2;
  ana->inv->add(tonic);
  game->inventoryMenu();
  auto list = game->activeMenu();
  chooseRow(0);
  ASSERT_EQ(targets.size(), 1u);
  // Without a chosen target the item itself is passed, not an empty target.
  EXPECT_EQ(std::get<std::shared_ptr<items::Item>>(targets[0]), tonic);
  EXPECT_EQ(tonic->inStack, 1);
  EXPECT_TRUE(heardKey("explore.useItem.identified", {{"item", tonic->singularName()}}));
  EXPECT_EQ(game->activeMenu(), list);
  EXPECT_TRUE(list->active);
  // The first use took the stack from 2 to 1, and this one uses it up. The same list menu stays in
  // place for both.
  chooseRow(0);
  EXPECT_EQ(targets.size(), 2u);
  EXPECT_FALSE(items::partyHolds(p(), *tonic));  // the last one is gone, row and all
  EXPECT_TRUE(list->items.empty());
}

// Chests by lock, skill and means of forcing.
struct ChestCase {
  // Each case runs the same steps. found decides which half of the checks applies, and force
  // decides whether a second menu is answered.
  const char* name;
  double difficulty;
  int32_t pickLocks;  // the picker's level; 0: no picker
  bool key;
  int32_t force;      // the row chosen in the force menu: 0 none, 1 bash, 3 key
  std::vector<const char*> lines;
  int32_t found;      // items found; -1: the chest does not open
};

class ChestTable : public BattleMenusTest, public ::testing::WithParamInterface<ChestCase> {};

TEST_P(ChestTable, OpensByLockSkillKeyOrBash) {
  const ChestCase& c = GetParam();
  auto ana = hero("Ana");
  auto bo = hero("Bo");
  if (c.pickLocks > 0) {
    auto skill = std::make_shared<actors::Skill>();
    skill->type = SkillType::PickLocks;
    skill->level = c.pickLocks;
    // The skill goes to Bo alone, so a party with a picker is named by Bo in the messages and one
    // without by Ana.
    bo->race->skills.set(SkillType::PickLocks, skill);
  }
  std::shared_ptr<items::Item> key;
  if (c.key) {
    key = std::make_shared<items::ItemChestKey>();
    key->stackable = true;
    // Two keys in the stack, so that a turned key shows as one fewer and not as a missing item.
    key->inStack = 2;
    ana->inv->add(key);
  }
  auto chest = thing("chest");
  chest->openable = chest->stationary = true;
  chest->lockDifficulty = c.difficulty;
  for (const char* name : {"ring", "cup", "bell"}) chest->contains.push_back(thing(name));
  groundHere().add(chest);
  game->doGet();
  ASSERT_EQ(menuType(), MenuType::PickUp);
  auto list = game->activeMenu();
  // Drops what was said while the list opened, so the counts below cover the chest alone.
  said.clear();
  chooseRow(0);
  if (c.force) {
    ASSERT_EQ(menuType(), MenuType::ChestForce);
    chooseCode(c.force);
  }
  settle();
  // The same values are offered to every line. The count of 2 is the number of things ruined by
  // the bash, out of the three inside.
  for (const char* spoken : c.lines)
    EXPECT_EQ(heard(line(spoken, {{"name", (c.pickLocks ? bo : ana)->name()}, {"chest", "chest"}, {"count", 2}})), 1)
        << spoken;
  // A chest that stays shut keeps its three things and leaves the force menu open, waiting for a
  // choice.
  if (c.found < 0) {
    EXPECT_EQ(chest->contains.size(), 3u);
    EXPECT_EQ(menuType(), MenuType::ChestForce);
    // A key is offered only when the party holds one.
    const auto& rows = game->activeMenu()->items;
    EXPECT_EQ(rows.front().id, c.key ? 3 : 1);
    return;
  }
  EXPECT_TRUE(chest->contains.empty());
  // The chest keeps its own row and its place on the ground, and the finds are added to both.
  // Three finds make four entries; after the bash one thing is left, which makes two.
  EXPECT_EQ(list->items.size(), 1u + static_cast<size_t>(c.found));
  EXPECT_EQ(groundHere().items.size(), 1u + static_cast<size_t>(c.found));
  double opened = timeOf(line("menus.chest.open", {{"chest", "chest"}}));
  double discovered = timeOf(line("menus.chest.discovered"));
  // The finds are announced no sooner than 2200 after the opening line, so that the two are not
  // run together.
  EXPECT_GE(discovered - opened, 2200);
  if (c.force == 3) {
    EXPECT_EQ(key->inStack, 1);
  }
}

// A level equal to the difficulty is enough: 3 against 3 opens the lock, 2 against 3 does not.
// Difficulty 0 needs no picker at all.
const ChestCase kChests[] = {
    {"unlocked", 0, 0, false, 0, {"menus.chest.open", "menus.chest.discovered"}, 3},
    {"pickedBySkill", 3, 3, false, 0, {"menus.chest.picksLock", "menus.chest.open"}, 3},
    {"tooHardToPick", 3, 2, false, 0, {"menus.chest.notSkilled", "menus.chest.forceOffer"}, -1},
    {"noPickerButAKey", 3, 0, true, 0, {"menus.chest.noLockPicker", "menus.chest.forceOfferKey"}, -1},
    {"keyTurned", 3, 0, true, 3, {"menus.chest.keyTurned", "menus.chest.open"}, 3},
    {"bashedRuiningTwo", 3, 0, false, 1, {"menus.chest.bashedRuining", "menus.chest.open"}, 1},
};

INSTANTIATE_TEST_SUITE_P(Chests, ChestTable, ::testing::ValuesIn(kChests),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(ItemsMenusTest, AChestWithOnlyGoldIsNotEmptyAndOneWithNothingIs) {
  hero("Ana");
  auto rich = thing("strongbox"), bare = thing("crate");
  for (const auto& chest : {rich, bare}) {
    chest->openable = chest->stationary = true;
    groundHere().add(chest);
  }
  // Gold is kept apart from contains, so the strongbox has an empty contains and still must not be
  // called empty.
  rich->goldContained = 40;
  // Read before the chest is opened, as the check is on the gain of 40 and not on a total.
  int32_t gold = p().gold();
  game->doGet();
  chooseRow(0);
  settle();
  EXPECT_TRUE(heardKey("menus.chest.gold", {{"gold", 40}}));
  EXPECT_EQ(p().gold(), gold + 40);
  EXPECT_FALSE(heardKey("menus.chest.empty", {{"chest", "strongbox"}}));
  // The opened strongbox keeps row 0, so the crate is still row 1.
  chooseRow(1);
  settle();
  EXPECT_TRUE(heardKey("menus.chest.empty", {{"chest", "crate"}}));
}

TEST_F(ItemsMenusTest, ARefusedWearFromTheFloorLeavesTheItemThereWithItsRowAndInNoPack) {
  auto ana = hero("Ana");
  auto sword = TestItemMaker::weaponOf(WeaponType::ShortSword, 1, MonsterType::Human, MaterialType::Iron,
                                       PieceType::Blade, 8, 1);
  groundHere().add(sword);
  game->doGet();
  auto list = game->activeMenu();
  ASSERT_TRUE(game->wearMenuApplies());
  // The sideways key on the floor's list offers who could wear it.
  type(key("ArrowRight", "ArrowRight"));
  step();
  // The menu already offers Ana when her hands become useless below, so the refusal comes from the
  // wear itself and not from an empty choice.
  ASSERT_EQ(menuType(), MenuType::ContextMenu);
  EXPECT_EQ(list->selection(), 0);
  // The hands give out before the choice is made: the wear is refused.
  for (const auto& part : ana->body)
    if (part->wearType == WearType::Hands) part->useless = true;
  chooseRow(0);
  // A refused wear must change nothing: the sword is not in use, not in a pack, still on the
  // ground and still in its row.
  EXPECT_FALSE(sword->inUse);
  EXPECT_TRUE(groundHere().holds(*sword));
  EXPECT_FALSE(items::partyHolds(p(), *sword));
  ASSERT_EQ(list->items.size(), 1u);
  EXPECT_EQ(list->items[0].element.get<items::Item>(), sword);
  EXPECT_EQ(game->activeMenu(), list);
}

TEST_F(ItemsMenusTest, WearingFromTheFloorWithAFullPackLeavesTheOldPieceOnTheFloor) {
  auto ana = hero("Ana");
  auto make = [] {
    return TestItemMaker::weaponOf(WeaponType::ShortSword, 1, MonsterType::Human, MaterialType::Iron,
                                   PieceType::Blade, 8, 1);
  };
  auto old = make();
  ana->inv->add(old);
  // Both steps are needed to set up a worn piece here: equip() puts it on the body, and the flag
  // is set by hand.
  ASSERT_TRUE(ana->equip(old));
  old->inUse = true;
  // Filled after the old sword went in, so there is no room to take it back once the better one
  // replaces it.
  fillPack(100);
  auto better = TestItemMaker::weaponOf(WeaponType::ShortSword, 3, MonsterType::Human, MaterialType::Iron,
                                        PieceType::Blade, 20, 1);
  groundHere().add(better);
  game->doGet();
  auto list = game->activeMenu();
  game->wearMenu();
  ASSERT_EQ(menuType(), MenuType::ContextMenu);
  chooseRow(0);
  EXPECT_TRUE(better->inUse);
  // The full pack does not stop the better sword from being taken, because it is worn at once. The
  // old one is what has to leave the party.
  EXPECT_TRUE(items::partyHolds(p(), *better));
  EXPECT_FALSE(groundHere().holds(*better));
  EXPECT_FALSE(items::partyHolds(p(), *old));
  EXPECT_TRUE(groundHere().holds(*old));
  EXPECT_TRUE(heardKey("explore.wear.leftOnFloor", {{"item", old->name()}}));
  // The one row changes its item: the better sword's goes and the old one's comes.
  ASSERT_EQ(list->items.size(), 1u);
  EXPECT_EQ(list->items[0].element.get<items::Item>(), old);
}

}  // namespace

namespace {

items::ItemPtr shortSword() {
  return TestItemMaker::weaponOf(WeaponType::ShortSword, 1, MonsterType::Human, MaterialType::Iron, PieceType::Blade,
                                 8, 1);
}

// The row of the hero's first hand in a parts menu.
int32_t handRow(const menus::Menu& parts) {
  // Rows need not hold a part, so the pointer is tested before its wearType is read.
  for (size_t i = 0; i < parts.items.size(); ++i)
    if (auto part = parts.items[i].element.get<actors::Part>(); part && part->wearType == WearType::Hands)
      return static_cast<int32_t>(i);
  // Not a valid row; a caller has to rule it out before choosing with the result.
  return -1;
}

TEST_F(ItemsMenusTest, EquipmentPutsOnAndTakesOffAndComesBackToThePartsWithTheirName) {
  auto ana = hero("Ana");
  auto sword = shortSword();
  ana->inv->add(sword);
  game->equipmentMenu();
  auto parts = game->activeMenu();
  ASSERT_EQ(parts->type, MenuType::Equipment);
  EXPECT_EQ(parts->name, line("explore.equipment.menu", {{"name", "Ana"}}));
  // Looked up once and used twice, as the same parts menu comes back after the sword is put on.
  int32_t hand = handRow(*parts);
  ASSERT_GE(hand, 0);
  chooseRow(hand);
  EXPECT_TRUE(heardKey("menus.equip.canPutHere", {{"name", "Ana"}}));
  ASSERT_EQ(menuType(), MenuType::EquipmentSelect);
  ASSERT_EQ(game->activeMenu()->items.size(), 1u);
  chooseRow(0);
  EXPECT_TRUE(sword->inUse);
  EXPECT_TRUE(heardKey("menus.equip.equipped", {{"item", sword->name()}}));
  EXPECT_EQ(game->activeMenu(), parts);
  EXPECT_FALSE(parts->spoken);  // its name is said again
  chooseRow(hand);
  const auto& rows = game->activeMenu()->items;
  ASSERT_FALSE(rows.empty());
  // The row for taking off has the id -2 and stands last, after whatever could be put on, so it is
  // chosen by the size of the list.
  EXPECT_EQ(rows.back().id, -2);  // what the hand wields comes off
  chooseRow(static_cast<int32_t>(rows.size()) - 1);
  EXPECT_FALSE(sword->inUse);
  EXPECT_TRUE(heardKey("menus.equip.unequipped", {{"item", sword->name()}}));
}

TEST_F(ItemsMenusTest, ARefusedEquippingInBattleStillEndsTheTurnWithNoDelay) {
  auto ana = hero("Ana");
  auto sword = shortSword();
  ana->inv->add(sword);
  ASSERT_TRUE(battleWith({goblin()}));
  int32_t before = heroDelay();
  chooseCode(6);
  ASSERT_EQ(menuType(), MenuType::BattleEquip);
  chooseRow(handRow(*game->activeMenu()));
  ASSERT_EQ(menuType(), MenuType::BattleEquipItem);
  // Done with the item menu already open, so the choice is accepted and the refusal comes while
  // equipping.
  for (const auto& part : ana->body)
    if (part->wearType == WearType::Hands) part->useless = true;
  chooseRow(0);
  EXPECT_FALSE(sword->inUse);
  // The turn is over although nothing was put on: a placeholder menu stands in and Ana is no
  // longer ready. Her delay stays what it was before the attempt.
  EXPECT_TRUE(game->activeMenu()->placeholder);
  EXPECT_FALSE(ana->ready);
  EXPECT_EQ(heroDelay(), before);
  EXPECT_TRUE(turns.empty());
}

}  // namespace

namespace {

TEST_F(ItemsMenusTest, WearingFromThePackRebuildsTheRowsWithTheSelectionClampedInPlace) {
  auto ana = hero("Ana");
  std::vector<items::ItemPtr> swords;
  // Three different swords, of levels 1, 2 and 3 with 8, 12 and 16 as their second-last number, so
  // that they make three rows.
  for (int i = 0; i < 3; ++i) {
    swords.push_back(TestItemMaker::weaponOf(WeaponType::ShortSword, 1 + i, MonsterType::Human, MaterialType::Iron,
                                             PieceType::Blade, 8 + 4 * i, 1));
    ana->inv->add(swords.back());
  }
  game->inventoryMenu();
  auto list = game->activeMenu();
  ASSERT_EQ(list->items.size(), 3u);
  list->setSelection(2);
  // Taken from the menu and not from swords[2], so the test does not depend on how the rows are
  // ordered.
  auto chosen = list->getSelectionObject().get<items::Item>();
  game->wearMenu();
  ASSERT_EQ(menuType(), MenuType::ContextMenu);
  chooseRow(0);
  EXPECT_TRUE(chosen->inUse);
  EXPECT_TRUE(heardKey("explore.wear.wields", {{"name", "Ana"}, {"item", chosen->name()}}));
  EXPECT_EQ(game->activeMenu(), list);
  ASSERT_EQ(list->items.size(), 2u);  // what is worn leaves the list of all items
  // Row 2 no longer exists in a list of two, so the selection moves to the last row, 1, and not
  // back to the top.
  EXPECT_EQ(list->selection(), 1);
}

}  // namespace
