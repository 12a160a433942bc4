// Shops: one table of prices and rows, the gold lines, what may be sold,
// rolling the shelves (staples, makers that make nothing worth selling),
// the town store's restocking, and buying and equipping from a real shop.
#include <gtest/gtest.h>

#include "actors/part.h"
#include "core/random.h"
#include "dungeon/dungeon_deps.h"
#include "dungeon/shop.h"
#include "items/goblin_card.h"
#include "items/wear_advice.h"
#include "text/text.h"
#include "world_fixture.h"

namespace {

// Making an identify scroll is replaced by a version that counts, and as each roll of the shelves
// makes one, scrollsMade tells how often the shelves were rolled.
class Shops : public WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    dungeon::dungeonDeps().newIdentifyScroll.set([this] {
      ++scrollsMade;
      return stack(StackType::ScrollIdentify, 1, "Scroll of Identify");
    });
  }
  static items::ItemPtr worth(items::ItemPtr item, double w) {
    // The item itself is changed and handed back, which lets a test set the worth in the same
    // expression that makes the item.
    item->worth_ = w;
    return item;
  }
  int32_t scrollsMade = 0;
};

TEST_F(Shops, PricesAndRowsFollowTheWorth) {
  dungeon::Shop shop(true, 2);
  auto cheap = worth(weapon(), 0.2);
  auto card = worth(std::make_shared<items::ItemSpecialGoblinCard>(), 40);
  auto potions = worth(stack(StackType::HealingPotion, 5), 10);
  auto one = worth(stack(StackType::HealingPotion, 1), 10);
  // In this shop the buying price is 1.4 times the worth and the selling price half of it, rounded
  // for a single piece before the count is applied. Five potions of worth 10 cost 5 x 14 = 70 and
  // bring 5 x 5 = 25.
  struct Case {
    items::ItemPtr item;
    bool hasValue;
    int32_t unitBuy, buy, unitSell, sell;
    bool wanted;
  };
  for (const Case& c : {
           // round(0.28) is 0, yet nothing is given away; round(0.1) is 0.
           Case{cheap, false, 1, 1, 0, 0, false},
           Case{card, true, 56, 56, 0, 0, false},
           Case{potions, true, 14, 70, 5, 25, true},
       }) {
    EXPECT_EQ(shop.hasValue(*c.item), c.hasValue) << c.item->name();
    EXPECT_EQ(shop.unitBuyPrice(*c.item), c.unitBuy) << c.item->name();
    EXPECT_EQ(shop.buyPrice(*c.item), c.buy) << c.item->name();
    // The card sells for 0 although its worth is 40, so a selling price of 0 does not mean that an
    // item lacks value.
    EXPECT_EQ(shop.unitSellPrice(*c.item), c.unitSell) << c.item->name();
    EXPECT_EQ(shop.sellPrice(*c.item), c.sell) << c.item->name();
    EXPECT_EQ(shop.wants(*c.item), c.wanted) << c.item->name();
  }
  EXPECT_EQ(shop.buyPrice(*potions, 2), 28);
  // A stack is quoted at the price of one piece with a wording that says so; the single potion
  // below gets the plain row at the same 14.
  EXPECT_EQ(shop.buyRow(*potions), text::text("explore.shop.priceRowEach", {{"item", potions->name()}, {"price", 14}}));
  EXPECT_EQ(shop.buyRow(*one), text::text("explore.shop.priceRow", {{"item", one->name()}, {"price", 14}}));
  EXPECT_EQ(shop.sellRow(*potions), text::text("explore.shop.priceRowEach", {{"item", potions->name()}, {"price", 5}}));
  EXPECT_EQ(shop.sellRow(*card), text::text("explore.shop.notWantedRow", {{"item", card->name()}}));
  // Half up, as the page rounds: 2.5 sells for 3.
  EXPECT_EQ(shop.unitSellPrice(*worth(weapon(), 5)), 3);
}

TEST_F(Shops, WhatMayBeSoldAndTheGoldLines) {
  auto sword = weapon();
  EXPECT_TRUE(dungeon::isSellable(*sword));
  // The flag alone turns a sellable sword into one that is kept, so worn gear has to be taken off
  // before it can be sold.
  sword->inUse = true;
  EXPECT_FALSE(dungeon::isSellable(*sword));
  EXPECT_FALSE(dungeon::isSellable(items::ItemSpecialGoblinCard()));
  auto arrows = weapon(WeaponType::Arrow);
  // The type is set by hand so that the rule for ammunition is what is tested here.
  arrows->type = ItemType::Ammunition;
  EXPECT_FALSE(dungeon::isSellable(*arrows));
  arrows->isMagic = true;
  // Magic is the exception to that rule, and nothing else about the arrows has changed.
  EXPECT_TRUE(dungeon::isSellable(*arrows));
  EXPECT_EQ(dungeon::withGoldRemaining("Bought.", 12),
            "Bought. " + text::text("menus.shop.goldRemaining", {{"gold", 12}}));
  EXPECT_EQ(dungeon::withGoldNow("Sold.", 30), "Sold. " + text::text("menus.shop.goldNow", {{"gold", 30}}));
}

TEST_F(Shops, AGeneralShopShelvesStaplesAndIdentifiedGoods) {
  dungeon::Shop shop(true, 2);
  shop.type = ShopType::General;
  core::withSeed(5, [&] { shop.initialize(); });
  ASSERT_TRUE(shop.shopKeeper);
  EXPECT_EQ(shop.name, text::text("dungeon.shop.name", {{"keeper", shop.shopKeeper->firstName()},
                                                        {"type", text::text("dungeon.shop.types.General")}}));
  // One scroll means one roll: the first shelves held something of value, so they were not rolled
  // again.
  EXPECT_EQ(scrollsMade, 1);
  ASSERT_FALSE(shop.stock.empty());
  bool healing = false;
  for (const auto& item : shop.stock) {
    EXPECT_TRUE(item->identified());
    EXPECT_TRUE(shop.hasValue(*item));
    healing = healing || item->stackType == StackType::HealingPotion;
  }
  EXPECT_TRUE(healing);

  dungeon::Shop secret(true, 2);
  // The flag has to be set before initialize, which is where a secret shop gets its quality and
  // its chance of magic.
  secret.isSecret = true;
  core::withSeed(6, [&] { secret.initialize(); });
  EXPECT_EQ(secret.quality, 1.5);
  EXPECT_EQ(secret.magicChance, 0.5);
}

TEST_F(Shops, WorthlessGoodsAreRolledAgainTenTimesThenTheShopStaysEmpty) {
  dungeon::Shop shop(true, 2);
  shop.type = ShopType::General;
  // With no markup the buying price comes to zero before the minimum applies, so each item is
  // dropped as worthless and the shelves end up empty however the draws fall.
  shop.markup = 0;  // nothing has value
  core::withSeed(7, [&] { shop.rollShelves(); });
  EXPECT_TRUE(shop.stock.empty());
  // The first roll is counted apart from the repeats, so with ten repeats eleven scrolls are made.
  // The limit is what ends the loop in a shop like this one.
  EXPECT_EQ(scrollsMade, 1 + dungeon::kEmptyShelfRolls);
}

TEST_F(Shops, TheTownStoreRestocksOnANewFloorOrAfterTenDays) {
  dungeon::TownInfo town;
  town.shop = dungeon::newTownStore();
  EXPECT_EQ(town.shop->type, ShopType::General);
  EXPECT_EQ(town.shop->goldGivenThreshold, 1000);
  EXPECT_EQ(town.shop->floor, 3);
  struct Step {
    int32_t lowest, day;
    bool restocked;
  };
  // The first call only records; then a deeper floor or ten days restock.
  for (const Step& s : {Step{3, 1, false}, Step{3, 10, false}, Step{4, 10, true}, Step{4, 19, false},
                        Step{4, 20, true}}) {
    // Day 10 is nine days after the first record, so nothing happens until floor 4 is reached.
    // That restock sets the day to 10, which makes day 19 too early and day 20 just right.
    bool done = core::withSeed(s.day, [&] { return dungeon::restockTownStore(town, s.lowest, s.day); });
    EXPECT_EQ(done, s.restocked) << s.lowest << " " << s.day;
    if (done) {
      EXPECT_EQ(town.shop->floor, s.lowest);
    }
  }
  // Both records are kept by the town and not by the shop, and they hold the floor and day of the
  // last restock.
  EXPECT_EQ(town.lastShopRestock, 4);
  EXPECT_EQ(town.lastShopRestockDay, 20);
}

TEST_F(Shops, PlacingAShopMarksARoomWithoutGuardians) {
  auto d = floorOf(2);
  // Guarding the first room leaves the second as the only choice, so the result does not depend on
  // the seed.
  d->rooms[0]->guardians = {make(MonsterType::Goblin, false)};
  auto shop = core::withSeed(3, [&] { return dungeon::placeShop(*d); });
  ASSERT_TRUE(shop);
  EXPECT_TRUE(d->rooms[1]->isShop);
  EXPECT_EQ(d->rooms[1]->shop, shop);
  EXPECT_FALSE(shop->name.empty());
  d->rooms[1]->guardians = {make(MonsterType::Goblin, false)};
  // With both rooms guarded there is nowhere left, and the answer is null instead of a shop forced
  // on a guarded room.
  EXPECT_EQ(dungeon::placeShop(*d), nullptr);
}

TEST_F(Shops, BuyingAndEquippingFromARealShop) {
  auto player = game.player;
  auto ann = player->hero.front();
  dungeon::Shop shop(true, 2);
  auto sword = worth(weapon(WeaponType::Sword, 1), 10);
  shop.stock = {sword};
  player->setGold(20);
  auto option = items::bestWearOption(*sword, ann);
  ASSERT_TRUE(option);
  // A worth of 10 times 1.4 gives 14, so the 20 gold set above comes down to 6 after the purchase.
  EXPECT_EQ(items::shopUnitPrice(shop, *sword), 14);
  auto lines = items::buyAndEquip(*player, shop, sword, *option);
  EXPECT_EQ(player->gold(), 6);
  EXPECT_TRUE(shop.stock.empty());
  // The first line reports the purchase with the gold left, and at least one more follows for
  // putting the sword on.
  ASSERT_GE(lines.size(), 2u);
  EXPECT_EQ(lines[0], dungeon::withGoldRemaining(text::text("menus.shop.bought", {{"item", sword->name()}}), 6));
  EXPECT_TRUE(sword->inUse);
  // Too little gold: nothing changes.
  auto dear = worth(weapon(), 100);
  shop.stock = {dear};
  // The price would be 140 against 6 gold. An empty list of lines is how the refusal is told, and
  // the gold and the shelf must both stay as they were.
  EXPECT_TRUE(items::buyAndEquip(*player, shop, dear, *items::bestWearOption(*dear, ann)).empty());
  EXPECT_EQ(player->gold(), 6);
  EXPECT_EQ(shop.stock.size(), 1u);
}

}  // namespace
