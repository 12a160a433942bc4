// Random loot: potions, ammunition, makers near a floor and the piles of
// the floors.
#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "fake_spell.h"
#include "maker_fixture.h"
#include "items/item_deps.h"
#include "items/maker.h"
#include "items/potions.h"
#include "items/scroll.h"
#include "support/fixed_draws.h"

namespace {

namespace maker = items::maker;

// Narrows the makers' fixture so that loot depends on few things: one fake spell is all the magic
// there is, and the three condition makers replaced here return null.
class LootTest : public MakerTest {
 protected:
  void SetUp() override {
    // The base set-up goes first, so that the entries set below are the ones in force during the
    // test.
    MakerTest::SetUp();
    FakeSpell::wire();
    auto heal = std::make_shared<FakeSpell>();
    // The spell is captured by value, which keeps it alive after this method returns.
    items::itemDeps().allMagic.set([heal] { return std::vector<std::shared_ptr<magic::AbilityMold>>{heal}; });
    // No condition takes hold on a magic weapon here.
    items::itemDeps().newConditionPetrify.set([] { return nullptr; });
    items::itemDeps().newConditionPoison.set([] { return nullptr; });
    items::itemDeps().newConditionZombieRot.set([] { return nullptr; });
  }
};

TEST_F(LootTest, APileHoldsOnlyStacksAndLikeStacksJoin) {
  // Gathered over all the seeds, because a single pile need not hold both kinds checked at the
  // end.
  std::set<ItemType> kinds;
  for (double seed = 1; seed <= 40; ++seed) {
    SCOPED_TRACE(seed);
    items::Inventory pile;
    core::withSeed(seed, [&] { maker::placeItemPileAt(3, pile); });
    std::set<std::pair<StackType, int32_t>> seen;
    for (const auto& item : pile.items) {
      kinds.insert(item->type);
      EXPECT_TRUE(item->stackable);
      EXPECT_NE(item->type, ItemType::Weapon);
      EXPECT_NE(item->type, ItemType::Clothing);
      EXPECT_EQ(item->floorGenerated, 3);
      // Insertion fails on a pair already seen, so two entries of the same stack type and level in
      // one pile mean that a merge was missed.
      EXPECT_TRUE(seen.insert({item->stackType, item->level}).second) << item->name();
    }
  }
  EXPECT_TRUE(kinds.count(ItemType::Expendible));
  EXPECT_TRUE(kinds.count(ItemType::Ammunition));
}

TEST_F(LootTest, APotionRollJoinsALikeStackAlreadyThere) {
  items::Inventory pile;
  // Lies there before the roll, so the test covers joining what the pile already held, not just
  // merging among new finds.
  pile.add(std::make_shared<items::ItemHealingPotion>());
  // One roll; a potion; the row draw lets every potion row in; the first
  // row (healing), a stack of one, and the new potion's id.
  items::itemDeps().allMonsterTypes.set([] { return std::vector<MonsterType>{MonsterType::Human}; });
  // The draws are consumed strictly in this order. One more or one fewer draw while placing a pile
  // shifts all that follow, and this list has to change with it.
  FixedDraws draws({0, 0.5, 0.99, 0, 0, 0});
  maker::placeItemPileAt(1, pile);
  ASSERT_EQ(pile.items.size(), 1u);
  EXPECT_EQ(pile.items[0]->inStack, 2);
}

TEST_F(LootTest, PotionsComeFromTheRarityRowsAndMagicAmmunitionInLargerStacks) {
  for (double seed = 1; seed <= 20; ++seed) {
    auto potion = core::withSeed(seed, [] { return maker::randomPotion(); });
    ASSERT_TRUE(potion);
    // The potion rows can also yield a chest key, so not every result is a potion.
    EXPECT_TRUE(items::isPotion(*potion) || potion->stackType == StackType::ChestKey);
    EXPECT_GE(potion->inStack, 1);
  }
  // Magic arrows come 4 to 12 at a time, and the floor of 8 is recorded on them while their level
  // stays 0. Rocks, made by the same call below, come 2 to 6.
  auto arrows = core::withSeed(2, [] { return maker::ammunition(WeaponType::Arrow, MonsterType::Human, 8, true); });
  EXPECT_TRUE(arrows->isMagic);
  EXPECT_EQ(arrows->level, 0);
  EXPECT_GE(arrows->inStack, 4);
  EXPECT_LT(arrows->inStack, 13);
  EXPECT_EQ(arrows->floorGenerated, 8);
  // Being magic shows in the arrows as an element, which also makes them special ammunition.
  EXPECT_NE(arrows->element, Element::None);
  auto rocks = core::withSeed(2, [] { return maker::ammunition(WeaponType::Rock, MonsterType::Human, 1, true); });
  EXPECT_GE(rocks->inStack, 2);
  EXPECT_LT(rocks->inStack, 7);
}

TEST_F(LootTest, RandomItemsOfEachKind) {
  using Kind = RandomItemType;
  // Potions and scrolls share one item type, so the type alone does not tell those two rows apart.
  const std::pair<Kind, ItemType> cases[] = {{Kind::Weapon, ItemType::Weapon},
                                             {Kind::Armor, ItemType::Clothing},
                                             {Kind::Potion, ItemType::Expendible},
                                             {Kind::Scroll, ItemType::Expendible},
                                             {Kind::Ammunition, ItemType::Ammunition}};
  for (auto [kind, type] : cases) {
    SCOPED_TRACE(static_cast<int>(kind));
    auto item = core::withSeed(5, [&] {
      return maker::getRandomItemOfType(kind, 2, std::vector<MonsterType>{MonsterType::Human});
    });
    ASSERT_TRUE(item);
    EXPECT_EQ(item->type, type);
  }
  // A chance above 0.95 makes the weapon magic at floor x 0.25 + 1.
  maker::LootRandom sure{[](int32_t lower, int32_t) { return lower; }, [] { return 0.96; }};
  auto magic = core::withSeed(3, [&] {
    return maker::getRandomItemOfType(Kind::Weapon, 8, std::vector<MonsterType>{MonsterType::Human}, sure);
  });
  EXPECT_TRUE(magic->isMagic);
  // A magic weapon found as loot starts unidentified.
  EXPECT_FALSE(magic->identified());
}

TEST_F(LootTest, LootThatCannotBeMadeStopsWithItsText) {
  // The texts are compared whole, so rewording a message in the maker breaks this test.
  const std::string armorText =
      "Object reference not set to an instance of an object. (GetRandomItemOfType: RandomArmor returned null)";
  const std::string pileText =
      "Object reference not set to an instance of an object. (PlaceItemPileAt: GetRandomItemOfType returned null)";
  // Makers whose armour finds no material and whose weapons have no
  // recipe; no spell makes a scroll.
  useProfile(profileOf(-1, {{WeaponType::Knife, 0}}, {{ArmorType::Helmet, 0}}));
  // Only humans are left to choose from, so that another monster's maker cannot supply what this
  // profile lacks.
  items::itemDeps().allMonsterTypes.set([] { return std::vector<MonsterType>{MonsterType::Human}; });
  // An empty list of spells leaves scrolls with nothing to carry.
  items::itemDeps().allMagic.set([] { return std::vector<std::shared_ptr<magic::AbilityMold>>{}; });
  try {
    core::withSeed(1, [] {
      maker::getRandomItemOfType(RandomItemType::Armor, 1, std::vector<MonsterType>{MonsterType::Human});
    });
    ADD_FAILURE() << "no error";
  } catch (const std::runtime_error& e) {
    EXPECT_EQ(e.what(), armorText);
  }
  // Counts the runs that end with the pile's own message.
  int32_t piles = 0;
  for (double seed = 1; seed <= 30; ++seed) {
    items::Inventory pile;
    try {
      // Which kind is rolled depends on the seed, so a run may fail in any of three ways or not at
      // all.
      core::withSeed(seed, [&] { maker::placeItemPileAt(1, pile); });
    } catch (const std::runtime_error& e) {
      // Ammunition finds no material either.
      EXPECT_TRUE(e.what() == pileText || e.what() == armorText ||
                  std::string(e.what()) == "Index was out of range. (ItemMaker: no material matched the weapon query)")
          << e.what();
      if (e.what() == pileText) ++piles;
    }
  }
  // The check inside the loop would also pass if the pile's message never came up; this makes sure
  // that it did at least once.
  EXPECT_GT(piles, 0);
}

TEST_F(LootTest, MakersNearAFloorWidenTheSearchUntilSomeoneIsFound) {
  auto near = maker::makersNear(2);
  ASSERT_FALSE(near.empty());
  for (MonsterType t : near) {
    auto m = tmpl(t);
    // Whoever is found must be able to make things and be implemented, however far the search has
    // widened.
    EXPECT_TRUE(m->makesThings && m->isImplemented);
    // The lowest floor may lie up to 4 above the one asked for: at floor 2, a maker starting at
    // floor 6 still counts.
    EXPECT_LE(m->floorRange->lower - 4, 2);
  }
  EXPECT_FALSE(maker::makersNear(400).empty());  // the ones reaching highest
}

TEST_F(LootTest, AChestHasAWoodenBodyAndAMetalLid) {
  // The first number is the quality that the wooden body receives, as checked at the end.
  auto chest = core::withSeed(1, [] { return maker::chest(0.9, 0.99); });
  // Exactly two pieces, the body first and the lid second; the checks by index rely on that order.
  ASSERT_EQ(chest->body.size(), 2u);
  EXPECT_EQ(chest->body[0]->m->makeUp, MakeUp::Wood);
  EXPECT_EQ(chest->body[1]->m->makeUp, MakeUp::Metal);
  EXPECT_TRUE(chest->openable && chest->stationary);
  EXPECT_EQ(chest->body[0]->craftsmanship, 0.9);
}

}  // namespace
