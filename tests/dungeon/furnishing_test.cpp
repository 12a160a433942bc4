// Furnishing on the real item maker: the makers of a floor, chests by
// their lock, the draws a suited piece costs, the cache, and a new
// campaign's floors furnished once and chests filled only once.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <vector>

#include "actors/player.h"
#include "core/random.h"
#include "dungeon/dungeon_cache.h"
#include "dungeon/dungeon_deps.h"
#include "dungeon/dungeon_wiring.h"
#include "dungeon/placement.h"
#include "dungeon/floor_makers.h"
#include "dungeon/standard_floors.h"
#include "dungeon/tuning.h"
#include "items/fake_spell.h"
#include "items/inventory.h"
#include "items/maker.h"
#include "items/maker_fixture.h"
#include "items/scroll.h"

namespace {

using dungeon::Dungeon;
using dungeon::DungeonCache;
using dungeon::Heroes;
using dungeon::Point;
using items::ItemPtr;

// Runs the real item maker with its outside needs replaced: spells are fakes and the condition
// makers give null. The tests can then compare seeded results without the real spells or
// conditions.
class Furnishing : public MakerTest {
 protected:
  void SetUp() override {
    MakerTest::SetUp();
    FakeSpell::wire();
    auto heal = std::make_shared<FakeSpell>();
    // Set before the hooks below are used, because the scrolls made there clone this spell
    // together with its kind.
    identify->kind = MagicType::Identify;
    // The general spell list offers just the other fake; the identify spell comes in through the
    // scroll hook. The lambda holds its own shared pointer, which keeps the fake alive after SetUp
    // returns.
    items::itemDeps().allMagic.set([heal] { return std::vector<std::shared_ptr<magic::AbilityMold>>{heal}; });
    items::itemDeps().newConditionPetrify.set([] { return nullptr; });
    items::itemDeps().newConditionPoison.set([] { return nullptr; });
    items::itemDeps().newConditionZombieRot.set([] { return nullptr; });
    dungeon::dungeonDeps().newIdentifyScroll.set([this] {
      auto scroll = std::make_shared<items::ItemScroll>();
      scroll->setSpell(identify->clone());
      return scroll;
    });
  }

  // Gathers the items of every tile into one list, for checks that do not care where an item lies.
  // The pointers are shared with the floor, so they can be compared for identity.
  static std::vector<ItemPtr> allItems(const Dungeon& d) {
    std::vector<ItemPtr> out;
    for (const auto& tile : d.ground) out.insert(out.end(), tile->items.begin(), tile->items.end());
    return out;
  }

  // A fixed set, so that the chest and gear tests do not depend on which makers a floor's own
  // lookup would give.
  const std::vector<MonsterType> makers{MonsterType::Human, MonsterType::Goblin, MonsterType::Dwarf};
  std::shared_ptr<FakeSpell> identify = std::make_shared<FakeSpell>();
};

TEST_F(Furnishing, EveryFloorHasMakersTheFarthestAllOfThem) {
  std::set<MonsterType> all;
  for (int32_t floor = 0; floor < dungeon::MAX_DUNGEON_DEPTH; ++floor) {
    // Called without heroes or a seed. Every floor down to the depth limit must find someone,
    // since fillChest with no makers falls back to potions alone.
    auto found = dungeon::floorItemMakers(floor);
    EXPECT_FALSE(found.empty()) << floor;
    for (MonsterType m : found) {
      const auto* row = actors::monsterTemplateRow(m);
      ASSERT_TRUE(row && row->makesThings && row->isImplemented && row->floorRange);
    }
  }
  // A floor this deep must offer every monster that makes things, is implemented and has a floor
  // range. Both sides are compared as sets, so order and repeats in the result do not count.
  auto far = dungeon::floorItemMakers(5000);
  for (MonsterType t : actors::allMonsterTypes()) {
    const auto* row = actors::monsterTemplateRow(t);
    if (row && row->makesThings && row->isImplemented && row->floorRange) all.insert(t);
  }
  EXPECT_EQ(std::set<MonsterType>(far.begin(), far.end()), all);
  // Without this the test would also pass if every floor simply returned the full list.
  EXPECT_GT(all.size(), dungeon::floorItemMakers(0).size());
  // A labyrinth names its own.
  dungeon::dungeonDeps().labyrinthItemMakers.set(
      [](int32_t) { return std::optional<std::vector<MonsterType>>({MonsterType::Goblin}); });
  // Once the labyrinth hook gives a list, that list replaces the floor's usual makers instead of
  // being added to them.
  EXPECT_EQ(dungeon::floorItemMakers(3), std::vector<MonsterType>{MonsterType::Goblin});
}

TEST_F(Furnishing, ChestsHoldMoreBehindHarderLocksAndSuitThePartyFirst) {
  struct Case {
    int32_t lock;
    int32_t least, most;
  };
  // Each row is a lock with the fewest and most items behind it. Locks 3 and 5 share one range, so
  // the amount rises in steps and not with every point of difficulty.
  const Case cases[] = {{0, 1, 3}, {1, 2, 4}, {3, 3, 5}, {5, 3, 5}, {6, 4, 6}};
  auto player = party();
  const Heroes ours = player->hero;
  for (const Case& c : cases) {
    std::set<size_t> counts;
    for (double seed = 1; seed <= 30; ++seed) {
      // Each seed is run for the party and for nobody: the amounts must keep the same bounds, and
      // only the party's chests are checked for suited gear.
      for (const Heroes& who : {ours, Heroes{}}) {
        auto chest = items::maker::chest(1, 1);
        chest->lockDifficulty = c.lock;
        core::withSeed(seed, [&] { dungeon::fillChest(*chest, 4, makers, who); });
        const size_t n = chest->contains.size();
        counts.insert(n);
        ASSERT_GE(n, static_cast<size_t>(c.least)) << c.lock;
        ASSERT_LE(n, static_cast<size_t>(c.most)) << c.lock;
        for (const ItemPtr& item : chest->contains) EXPECT_EQ(item->floorGenerated, 4);
        // The first one, or two of three or more, are gear a hero can use.
        const size_t suited = who.empty() ? 0 : (n >= 3 ? 2 : 1);
        // The suited pieces come first in the chest. With a party, a chest of 2 has its first item
        // checked and a chest of 5 its first two; without heroes the loop does not run, which is
        // why it can ask our own first hero.
        for (size_t i = 0; i < suited; ++i) {
          const auto& item = chest->contains[i];
          EXPECT_TRUE(item->type == ItemType::Weapon || item->type == ItemType::Clothing) << i;
          EXPECT_TRUE(ours.front()->couldEverUse(*item)) << item->name();
        }
      }
    }
    // Over the 60 chests of a row every amount in its range must turn up: for lock 0 that is 1, 2
    // and 3, so three different counts. Bounds alone would not notice a range that is never fully
    // used.
    EXPECT_EQ(counts.size(), static_cast<size_t>(c.most - c.least + 1)) << c.lock;
  }
  // Without makers every item is a potion.
  auto chest = items::maker::chest(1, 1);
  // Heroes are passed here too, so the missing makers alone decide that no gear is made.
  core::withSeed(2, [&] { dungeon::fillChest(*chest, 4, {}, ours); });
  ASSERT_FALSE(chest->contains.empty());
  for (const ItemPtr& item : chest->contains) EXPECT_EQ(item->type, ItemType::Expendible);
}

// The draws a suited piece costs: one roll of gear without heroes, all
// forty for a party that can use nothing, which then gets the last.
TEST_F(Furnishing, ASuitedPieceCostsOneDrawWithoutHeroes) {
  // Runs the work from a fixed seed and returns the next random number. Two pieces of work that
  // use up the same draws leave the generator at the same place and give the same number, so
  // comparing the results compares what was drawn.
  auto after = [](auto&& work) {
    return core::withSeed(9, [&] {
      work();
      return core::randomFloat();
    });
  };
  ItemPtr alone, once;
  double suitedNext = after([&] { alone = dungeon::partySuitedItem(RandomItemType::None, makers, {}); });
  double oneNext = after([&] { once = dungeon::randomGear(RandomItemType::None, makers); });
  EXPECT_EQ(suitedNext, oneNext);
  // The same next number shows the cost is the same; the same name shows the item is too.
  EXPECT_EQ(alone->name(), once->name());

  // Made under a seed of its own, outside the measured work, so its draws do not count.
  auto slime = core::withSeed(3, [&] { return actors::newBareActor(*tmpl(MonsterType::Slime), true); });
  ASSERT_FALSE(slime->couldEverUse(*once));
  ItemPtr last;
  double fortyNext = after([&] {
    // Repeats the bare draw up to the limit and keeps the last piece, which is what
    // partySuitedItem should hand over when nobody can use any of them.
    for (int32_t i = 0; i < dungeon::kSuitedItemDraws; ++i) last = dungeon::randomGear(RandomItemType::Weapon, makers);
  });
  ItemPtr given;
  double slimeNext = after([&] { given = dungeon::partySuitedItem(RandomItemType::Weapon, makers, {slime}); });
  // This holds if the slime turns down all forty weapons; accepting one would end the search early
  // and leave the generator at an earlier place.
  EXPECT_EQ(slimeNext, fortyNext);
  EXPECT_EQ(given->name(), last->name());
}

TEST_F(Furnishing, ChestsAreLockedWithinTheFloorsCeilingAndPending) {
  auto floor = core::withSeed(4, [] { return dungeon::makeStandardFloor(12); });
  std::set<int32_t> locks;
  // Enough seeds for every lock from 0 to the ceiling to come up, as the set comparison below the
  // loop requires.
  for (double seed = 1; seed <= 40; ++seed) {
    items::Inventory tile;
    ItemPtr chest = core::withSeed(seed, [&] { return dungeon::dungeonCache().placeChest(*floor, tile); });
    // The chest lies on the given tile and is also noted on the floor, as the same object, so that
    // filling the noted chest later fills the one on the tile.
    EXPECT_EQ(tile.items, items::ItemList{chest});
    EXPECT_EQ(floor->pendingChests.back(), chest);
    EXPECT_GE(chest->goldContained, 0);
    // Gold stays below 5 * (12 + 1) = 65 on floor 12.
    EXPECT_LT(chest->goldContained, 5 * 13);
    locks.insert(static_cast<int32_t>(chest->lockDifficulty));
    // Placing decides the lock and the gold; the contents wait until the floor is stocked.
    EXPECT_TRUE(chest->contains.empty());
  }
  EXPECT_EQ(locks, (std::set<int32_t>{0, 1, 2, 3}));  // the ceiling of floor 12 is 3
  items::Inventory tile;
  // A lock passed by the caller is used as given, even above the floor's ceiling of 3.
  EXPECT_EQ(dungeon::dungeonCache().placeChest(*floor, tile, 4)->lockDifficulty, 4);
}

TEST_F(Furnishing, ANewCampaignIsFurnishedAndItsChestsFilledOnce) {
  auto floors = core::withSeed(31, [] { return dungeon::createStandardDungeonFloors(); });
  DungeonCache& cache = dungeon::dungeonCache();
  auto returned = items::maker::chest(1, 1);
  // Put into the cache before distribute runs, so the item has to come out onto floor 3 along with
  // the new furnishing.
  cache.add(3, returned);
  core::withSeed(32, [&] { cache.distribute(floors); });

  int32_t starters = 0;
  for (const auto& d : floors) {
    // A chest in every secret room, waiting.
    size_t secret = 0;
    for (const auto& room : d->rooms)
      if (room->secret) {
        ++secret;
        // The chest is expected on the room's first tile, ahead of anything else lying there.
        const auto& there = d->itemsAt(room->firstTile());
        ASSERT_FALSE(there.empty());
        EXPECT_TRUE(there.front()->openable);
      }
    // The returned item is a chest as well, yet it must not be counted here: on floor 3 too, the
    // waiting chests are just those of the secret rooms.
    EXPECT_EQ(d->pendingChests.size(), secret) << d->floor;
    for (const ItemPtr& item : allItems(*d)) {
      if (item->stackType == StackType::ScrollIdentify && item->stackable) ++starters;
      // Chests are passed over by the floor stamp check; the returned one has its stamp checked
      // further down.
      if (!item->openable && item != returned) {
        EXPECT_EQ(item->floorGenerated, d->floor);
      }
    }
  }
  EXPECT_GE(starters, 1);
  // The returned item lies on its floor; the cache is empty again.
  auto on3 = allItems(*floors[3]);
  EXPECT_NE(std::find(on3.begin(), on3.end(), returned), on3.end());
  EXPECT_EQ(returned->floorGenerated, 3);
  // distribute must take items out of the cache as it lays them down, or a second call could lay
  // them again.
  for (const auto& list : cache.cache) EXPECT_TRUE(list.empty());

  // Arriving fills the chests once.
  Dungeon* withChests = nullptr;
  // Keeps the last floor that has a waiting chest. The seed above has to give at least one secret
  // room, which the assertion after the loop confirms.
  for (const auto& d : floors)
    if (d->pendingChests.size() >= 1) withChests = d.get();
  ASSERT_NE(withChests, nullptr);
  // A copy of the list, because stocking the floor empties the original while the chests still
  // have to be inspected.
  auto chests = withChests->pendingChests;
  auto player = party();
  core::withSeed(33, [&] { cache.stockFloor(*withChests, player->hero); });
  EXPECT_TRUE(withChests->pendingChests.empty());
  std::vector<size_t> filled;
  for (const ItemPtr& chest : chests) {
    EXPECT_FALSE(chest->contains.empty());
    filled.push_back(chest->contains.size());
  }
  // On a second arrival the list is empty. The next number equals the first one of a fresh seed
  // 34, so the call drew nothing and cannot shift later random results.
  double next = core::withSeed(34, [&] {
    cache.stockFloor(*withChests, player->hero);
    return core::randomFloat();
  });
  EXPECT_EQ(next, core::withSeed(34, [] { return core::randomFloat(); }));  // nothing drawn
  for (size_t i = 0; i < chests.size(); ++i) EXPECT_EQ(chests[i]->contains.size(), filled[i]);
}

TEST_F(Furnishing, TheStarterCacheAndAmmunitionKinds) {
  auto floor = core::withSeed(4, [] { return dungeon::makeStandardFloor(1); });
  // Goes straight to a chosen tile, so the three stacks can be checked by their order on it.
  core::withSeed(5, [&] { dungeon::dungeonCache().placeStarterCache(*floor, Point{1, 1}); });
  const auto& there = floor->itemsAt({1, 1});
  ASSERT_EQ(there.size(), 3u);
  EXPECT_EQ(there[0]->stackType, StackType::HealingPotion);
  EXPECT_EQ(there[1]->stackType, StackType::ZombieRotPotion);
  EXPECT_EQ(there[2]->stackType, StackType::ScrollIdentify);
  EXPECT_TRUE(there[0]->inStack >= 1 && there[0]->inStack <= 5);
  EXPECT_TRUE(there[1]->inStack >= 1 && there[1]->inStack <= 3);
  EXPECT_TRUE(there[2]->inStack >= 1 && there[2]->inStack <= 5);

  auto player = party();
  auto kinds = dungeon::partyAmmunitionTypes(player->hero);
  const auto& hero = *player->hero.front();
  // Built from the first hero alone, with arrows before rocks, because the result is compared in
  // order. A kind is expected when the hero could ever learn its skill, not when the skill is
  // already known.
  std::vector<StackType> expected;
  if (hero.couldEverLearn(SkillType::Archery)) expected.push_back(StackType::Arrow);
  if (hero.couldEverLearn(SkillType::Slings)) expected.push_back(StackType::Rock);
  EXPECT_EQ(kinds, expected);
  // With no heroes there is nobody to shoot, so no kind is returned.
  EXPECT_TRUE(dungeon::partyAmmunitionTypes({}).empty());
}

}  // namespace

namespace {

// Random loot's floor pile reaches the floors through their own wiring.
TEST_F(Furnishing, ALootPileFindsAFreeCellOfTheFloor) {
  dungeon::wireFloorServices();
  auto floor = core::withSeed(4, [] { return dungeon::makeStandardFloor(2); });
  // Several piles on one floor, so that later ones have to find their place with earlier loot
  // already lying there.
  core::withSeed(6, [&] {
    for (int32_t i = 0; i < 5; ++i) items::maker::createRandomFloorItemPile(*floor);
  });
  auto items = allItems(*floor);
  ASSERT_FALSE(items.empty());
  for (int32_t x = 0; x < floor->ground.width(); ++x)
    for (int32_t y = 0; y < floor->ground.height(); ++y)
      if (!floor->itemsAt({x, y}).empty()) {
        // Asked after the piles are down, so this also relies on items on the ground not making a
        // cell count as taken.
        EXPECT_TRUE(dungeon::isFreeCell(*floor, {x, y}, false)) << x << "," << y;
        for (const ItemPtr& item : floor->itemsAt({x, y})) EXPECT_EQ(item->floorGenerated, 2);
      }
}

}  // namespace
