// Inventories: stacking like items, the searches and menu rows, the
// party's shared belongings, dropping, and the quiver.
#include <gtest/gtest.h>

#include "item_fixture.h"
#include "items/party_items.h"
#include "items/quiver.h"
#include "text/text.h"

namespace {

using items::ItemList;
using items::ItemPtr;

using InventoryTest = ItemTest;

// Merging happens in place, and the first stack of each group survives with the counts of the
// later ones: 2 + 3 potions, 4 + 2 fire arrows. The expected list compares pointers, so it also
// fixes which object is kept.
TEST_F(InventoryTest, LikeItemsStackByKindMakeAndQualityAndStackablesGoLast) {
  ItemPtr sword = weapon();
  ItemPtr potions = stack(StackType::HealingPotion, 2);
  ItemPtr brewed = stack(StackType::HealingPotion, 1);
  // This flag alone keeps the brewed potion apart from the others.
  brewed->alchemistMade = true;
  ItemPtr more = stack(StackType::HealingPotion, 3);
  ItemPtr fire = maker->weapon({WeaponType::Arrow, 1, MonsterType::Human});
  fire->element = Element::Fire;
  fire->inStack = 4;
  // Cloned while the fire stack holds 4, so the ice stack starts at 4 as well and must still have
  // 4 after the merge.
  ItemPtr ice = fire->clone();
  ice->element = Element::Ice;
  ItemPtr fire2 = fire->clone();
  fire2->inStack = 2;
  ItemPtr named = fire->clone();
  // Same element and quality as the fire arrows; the differing identified name is enough to keep
  // it a separate stack.
  named->identifiedName = "Arrow of the North";
  ItemPtr axe = weapon(WeaponType::HandAxe);

  ItemList list{sword, potions, brewed, fire, more, ice, fire2, named, axe};
  items::combineLikeItems(list);
  EXPECT_EQ(list, (ItemList{sword, axe, potions, brewed, fire, ice, named}));
  EXPECT_EQ(potions->inStack, 5);
  EXPECT_EQ(brewed->inStack, 1);
  EXPECT_EQ(fire->inStack, 6);
  EXPECT_EQ(ice->inStack, 4);

  // A quality that is not a number stacks only with its like.
  ItemPtr odd = stack(StackType::HealingPotion, 1), odder = stack(StackType::HealingPotion, 1);
  // NaN is unequal even to itself, so a plain equality test would never join these two. They must
  // merge around the ordinary potion between them, leaving two entries.
  odd->parameters.craftsmanship = odder->parameters.craftsmanship = std::nan("");
  ItemList nan{odd, stack(StackType::HealingPotion, 1), odder};
  items::combineLikeItems(nan);
  ASSERT_EQ(nan.size(), 2u);
  EXPECT_EQ(odd->inStack, 2);
}

TEST_F(InventoryTest, SearchesAndMenuRowsSortSplitAndNumberTheItems) {
  items::Inventory inv;
  // Same material and place, so only the quality of 1 against 1.5 decides which is better.
  ItemPtr plain = garment(MaterialType::Leather, 1), fine = garment(MaterialType::Leather, 1.5);
  ItemPtr worn = garment(MaterialType::Iron, 1);
  worn->inUse = true;
  ItemPtr hat = garment(MaterialType::Leather, 1, WearType::Head);
  ItemPtr potion = stack(StackType::HealingPotion, 1);
  ItemPtr scroll = stack(StackType::ScrollIdentify, 1, "Scroll");
  scroll->activateable = scroll->hasAdditionalMenus = true;
  // The order matters below: the worn garment sits at index 1 and the scroll at index 5, and the
  // menu ids are checked against those places.
  inv.items = {plain, worn, potion, fine, hat, scroll};

  // A plain search keeps the list's order and includes what is worn; the hat drops out by its wear
  // type.
  EXPECT_EQ(inv.search(WearType::Torso), (ItemList{plain, worn, fine}));
  EXPECT_EQ(inv.searchInUse(WearType::Torso), (ItemList{worn}));
  EXPECT_TRUE(inv.search(WearType::None).empty());
  // Unlike the search, these rows leave out the worn garment, put the better one first and number
  // themselves from 0.
  auto rows = inv.searchToMenuByWearType(WearType::Torso);
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].element.get<items::Item>(), fine);
  EXPECT_EQ(rows[0].id, 0);
  EXPECT_EQ(rows[1].element.get<items::Item>(), plain);
  EXPECT_EQ(rows[1].name, plain->name());

  // The scroll, with its activation and extra menu flags, comes before the potion although it was
  // added last. The None category below does the same with everything not in use, the rest staying
  // in list order.
  EXPECT_EQ(inv.inCategory(ItemType::Expendible), (ItemList{scroll, potion}));
  EXPECT_EQ(inv.inCategory(ItemType::EquippedItems), (ItemList{worn}));
  EXPECT_EQ(inv.inCategory(ItemType::None), (ItemList{scroll, plain, potion, fine, hat}));
  auto equipped = inv.onlyEquipped();
  ASSERT_EQ(equipped.size(), 1u);
  EXPECT_EQ(equipped[0].id, 1);  // its place in the whole list
  // Five rows are left, so an id counted by row would end at 4; 5 is the scroll's index in the
  // whole inventory.
  EXPECT_EQ(inv.allButEquipped().back().id, 5);

  // Nothing sorts first; the same item is level with itself.
  EXPECT_EQ(items::itemSortByBetter(nullptr, plain), -1);
  // A null may stand on either side, and the two answers must mirror each other for the ordering
  // to be consistent.
  EXPECT_EQ(items::itemSortByBetter(plain, nullptr), 1);
  EXPECT_EQ(items::itemSortByBetter(plain, plain), 0);
  // Thrown: what breaks and works first, then weapons, then the rest.
  ItemPtr sword = weapon();
  // The potion gets both flags only here, after the category checks. The scroll works but was not
  // made fragile, so it falls behind the sword.
  potion->fragile = potion->activateable = true;
  EXPECT_EQ(items::sortForThrowMenu({scroll, sword, potion}), (ItemList{potion, sword, scroll}));
}

TEST_F(InventoryTest, ThePartyCarrierTakesNewThingsAndRemovalSparesStacks) {
  auto player = party();
  auto ann = player->hero.front();
  // Making a hero for the player does not enrol him; he joins the party only by the push_back that
  // follows.
  auto bob = hero(player);
  player->hero.push_back(bob);
  ItemPtr sword = weapon();
  items::playerItemAdd(*player, sword);
  EXPECT_TRUE(ann->inv->holds(*sword));

  // The leader fallen, the next living hero carries.
  ann->dead = true;
  EXPECT_EQ(items::partyCarrier(*player), bob);
  ItemPtr potions = stack(StackType::HealingPotion, 3);
  items::playerItemAdd(*player, potions);
  EXPECT_TRUE(bob->inv->holds(*potions));
  // The shared view gathers the packs in party order, and the fallen hero's sword is still part of
  // it.
  EXPECT_EQ(items::playerInventory(*player).items, (ItemList{sword, potions}));

  // This removal leaves a stackable item where it is. The call after it takes the stack out whole,
  // given only the item and no player or holder.
  items::playerItemRemoveFrom(*player, *potions);
  EXPECT_TRUE(bob->inv->holds(*potions));
  items::playerItemRemove(*potions);
  EXPECT_FALSE(bob->inv->holds(*potions));

  // Nobody alive: no carrier; the pack is the first hero's.
  bob->dead = true;
  // Callers must expect null here, while packOf still answers with a pack when everyone is dead.
  EXPECT_EQ(items::partyCarrier(*player), nullptr);
  EXPECT_EQ(items::packOf(*player), ann->inv);
}

TEST_F(InventoryTest, DroppingPartOfAStackPutsANewStackOnTheGroundWithItsLike) {
  auto player = party();
  ItemPtr potions = stack(StackType::HealingPotion, 5);
  ItemPtr lying = stack(StackType::HealingPotion, 1);
  ground->add(lying);
  // Three of the five leave the hand and join the one lying there: 5 - 3 = 2 kept, 1 + 3 = 4 on
  // the ground, with no second entry.
  items::dropItem(*player, potions, 3, false);
  EXPECT_EQ(potions->inStack, 2);
  ASSERT_EQ(ground->items.size(), 1u);
  EXPECT_EQ(lying->inStack, 4);

  // Alone on the ground the dropped stack is a new item with its own id.
  ground->items.clear();
  items::dropItem(*player, potions, 1, false);
  ASSERT_EQ(ground->items.size(), 1u);
  // With nothing alike to join, the split makes a separate object with a piece of its own, so
  // later changes to it do not reach the stack it came from.
  EXPECT_NE(ground->items[0], potions);
  EXPECT_EQ(ground->items[0]->inStack, 1);
  EXPECT_NE(ground->items[0]->body[0], potions->body[0]);

  // Fired ammunition may vanish; a whole item goes as it is.
  ground->items.clear();
  ItemPtr magic = maker->weapon({WeaponType::Arrow, 1, MonsterType::Human});
  magic->isMagic = true;
  magic->inStack = 3;
  // The last argument marks the arrow as fired. The stack still pays for it, 3 to 2, though
  // nothing lands.
  items::dropItem(*player, magic, 1, true);
  EXPECT_TRUE(ground->items.empty());
  EXPECT_EQ(magic->inStack, 2);
  ItemPtr sword = weapon();
  items::dropItem(*player, sword, 1, false);
  // Pointer equality shows that the sword itself was moved, not a clone of it.
  EXPECT_EQ(ground->items, (ItemList{sword}));
}

TEST_F(InventoryTest, TheQuiverKeepsTheBestGradeOfEachKind) {
  auto player = party();
  auto ann = player->hero.front();
  auto bob = hero(player);
  player->hero.push_back(bob);
  // The quality given here is the grade by which the quiver ranks its arrows.
  auto arrow = [&](double quality) { return maker->weapon({WeaponType::Arrow, quality, MonsterType::Human}); };

  ItemPtr first = arrow(0.5);
  first->inStack = 7;
  EXPECT_EQ(items::addToQuiver(*player, first), items::QuiverResult::Added);
  // The count of 7 is not kept: an item serving as a quiver holds a count of 1.
  EXPECT_EQ(first->inStack, 1);
  EXPECT_EQ(items::partyQuiver(*player, StackType::Arrow), first);
  EXPECT_EQ(spoken.back(), text::text("actors.quiver.ready", {{"quiver", first->quiverName(first->gradedName())}}));
  // Offering the quiver's own item again counts as added, not as a discarded equal.
  EXPECT_EQ(items::addToQuiver(*player, first), items::QuiverResult::Added);

  spoken.clear();
  ItemPtr same = arrow(0.5);
  // An equal grade is not an improvement, so the newcomer is turned away and the quiver stays as
  // it was.
  EXPECT_EQ(items::addToQuiver(*player, same), items::QuiverResult::Discarded);
  EXPECT_EQ(spoken, (std::vector<std::string>{text::text(
                        "actors.quiver.discarded", {{"item", same->gradedName()}, {"quiver", first->quiverName()}})}));
  EXPECT_EQ(items::addToQuiver(*player, arrow(0.4), items::QuiverSpeech::Upgrades), items::QuiverResult::Discarded);
  // With speech limited to upgrades the discard is silent; the one line is from the discard
  // before.
  EXPECT_EQ(spoken.size(), 1u);
  // An ordinary arrow no better than the quiver counts as spent, but the quiver's own item must
  // not.
  EXPECT_TRUE(items::isSpentAmmo(*player, *same));
  EXPECT_FALSE(items::isSpentAmmo(*player, *first));

  // Both heroes aim with the old quiver. An upgrade has to repoint each of them, or they would
  // keep choosing an item that no longer lies in the pack.
  ann->chosenAmmo = first;
  bob->chosenAmmo = first;
  ItemPtr better = arrow(1.2);
  EXPECT_EQ(items::addToQuiver(*player, better, items::QuiverSpeech::Upgrades), items::QuiverResult::Upgraded);
  EXPECT_EQ(items::partyQuiver(*player, StackType::Arrow), better);
  EXPECT_FALSE(ann->inv->holds(*first));
  EXPECT_EQ(ann->chosenAmmo, better);
  EXPECT_EQ(bob->chosenAmmo, better);
  EXPECT_EQ(spoken.back(),
            text::text("actors.quiver.upgraded", {{"item", better->gradedName()}, {"previous", first->gradedName()}}));

  // Ordinary ammunition added to the party goes to its quiver; a rock
  // starts a quiver of its own.
  ItemPtr rock = maker->weapon({WeaponType::Rock, 1, MonsterType::Human});
  // The general way of adding leads to the quiver too, and each kind has its own, so the rock
  // leaves the arrows alone.
  items::playerItemAdd(*player, rock, items::QuiverSpeech::None);
  EXPECT_EQ(items::partyQuiver(*player, StackType::Rock), rock);
  EXPECT_EQ(items::partyQuiver(*player, StackType::Arrow), better);
}

TEST_F(InventoryTest, ACloneHasItsOwnIdPiecesAndMaterialsACopyKeepsTheId) {
  ItemPtr sword = weapon();
  ItemPtr chest = stack(StackType::None, 1, "Chest");
  chest->contains.push_back(sword);
  ItemPtr cloned = chest->clone();
  // A copy shares the very pieces of the original, so a change to a piece shows in both. A clone
  // shares none, down to the things inside it.
  ItemPtr copied = chest->copy();
  EXPECT_EQ(copied->id, chest->id);
  EXPECT_EQ(copied->body[0], chest->body[0]);
  EXPECT_NE(cloned->body[0], chest->body[0]);
  ASSERT_EQ(cloned->contains.size(), 1u);
  EXPECT_NE(cloned->contains[0], sword);
  // Materials are separate objects as well; otherwise changing the density or worth of one item's
  // material would alter the other's.
  EXPECT_NE(cloned->contains[0]->body[0]->m, sword->body[0]->m);
  EXPECT_NE(cloned->contains[0]->parameters.m, sword->parameters.m);
  // New ids are drawn from the whole range.
  core::withSeed(4, [&] { EXPECT_NE(chest->clone()->id, chest->id); });
}

}  // namespace
