// Resting on the hand-built floor, and dropping from the inventory menu.
#include <gtest/gtest.h>

#include "actors/actor.h"
#include "actors/part.h"
#include "exploration_fixture.h"
#include "items/inventory.h"
#include "items/item.h"
#include "menus/menu.h"
#include "support/fixed_draws.h"

namespace {

using dungeon::Point;

// Runs rests and drops on the hand-built floor as flows that simulated time carries forward. For a
// rest, the hero starts with nothing left, each cycle advances the clock by one wait, and fixed
// draws decide whether a battle cuts in. For a drop, a menu holding a single item is opened and
// the question for a count gets a prepared answer. The results are read from the hero, the ground
// under the party and the menu.
class RestTest : public ExplorationTest {
 protected:
  void SetUp() override {
    ExplorationTest::SetUp();
    hero = p().hero.front();
    // With a maximum of 10, a tenth is exactly 1, so mp doubles as a count of the cycles rested.
    hero->maxMP = 10;
    hero->mp = 0;
    for (const auto& part : hero->body) part->hp = 0;
    // Counts the battles a rest would start without opening one.
    game->startRandomEncounter.fill([this] { ++battles; });
  }
  void rest() { game->startFlow(game::doRest(*game, false)); }
  void cycles(int n) {
    for (int i = 0; i < n; ++i) page::sim::advance(game::BASE_REST_WAIT);
  }
  double partsHp() const {
    double sum = 0;
    for (const auto& part : hero->body) sum += part->hp;
    return sum;
  }
  std::shared_ptr<actors::Actor> hero;
  int battles = 0;
};

TEST_F(RestTest, TenCyclesOfHalfASecondEachGiveBackATenth) {
  // One draw for each of the ten cycles, none of them low enough to cut the rest.
  FixedDraws draws(std::vector<double>(10, 0.5));
  rest();
  EXPECT_EQ(heard(line("explore.rest.resting")), 1);
  cycles(2);
  EXPECT_DOUBLE_EQ(hero->mp, 2);
  ASSERT_FALSE(hero->body.empty());
  EXPECT_DOUBLE_EQ(hero->body.front()->hp, 0.2 * hero->body.front()->maxHP);
  EXPECT_DOUBLE_EQ(hero->hp, partsHp());
  // Nine cycles in all, one short of the end, so completion must not be spoken yet.
  cycles(7);
  EXPECT_EQ(heard(line("explore.rest.completed")), 0);
  cycles(1);
  EXPECT_EQ(heard(line("explore.rest.completed")), 1);
  EXPECT_DOUBLE_EQ(hero->mp, 10);
  cycles(3);  // capped at the maximum, and no cycle more
  EXPECT_DOUBLE_EQ(hero->mp, 10);
  EXPECT_EQ(draws.used(), 10u);
  EXPECT_EQ(battles, 0);
}

TEST_F(RestTest, ACutRestStartsABattle) {
  // The first draw lets the rest go on and the second cuts it. mp ends at 2, so the cycle that is
  // cut has still healed.
  FixedDraws draws({0.5, 0.0});
  rest();
  cycles(10);
  EXPECT_EQ(battles, 1);
  EXPECT_DOUBLE_EQ(hero->mp, 2);
  EXPECT_EQ(heard(line("explore.rest.completed")), 0);
}

TEST_F(RestTest, ARestInAShopIsNeverCutShort) {
  floor->rooms[1]->isShop = true;
  floor->rooms[1]->shop = exploration_fixture::standInShop();
  // The middle of the east room, which spans x 7 to 9 and y 1 to 3.
  p().position = p().lastPosition = {8, 2};
  FixedDraws draws({});  // not one roll
  rest();
  cycles(10);
  EXPECT_EQ(battles, 0);
  EXPECT_EQ(heard(line("explore.rest.completed")), 1);
}

// A thing the party may not part with.
class Heirloom : public items::Item {
 public:
  bool keyItem() const override { return true; }
};

class DropTest : public ExplorationTest {
 protected:
  // The inventory menu open on one item; the count asked is answered so.
  void openOn(const items::ItemPtr& item, std::string answer = "") {
    menu = menus::Menu::fromList(items::ItemList{item}, [](const items::ItemPtr& i) { return i->name(); },
                                 MenuType::Inventory);
    menu->active = true;
    game->setActiveMenu(menu);
    game->dialogs.textEntry = [this, answer](menus::TextEntryOptions options) -> core::Task<menus::TextEntryResult> {
      // Keeps the largest count the dialog offered, or -1 when it was opened without a count.
      asked = options.count ? options.count->max : -1;
      co_return menus::TextEntryResult{answer};
    };
  }
  void drop() {
    game->startFlow(game::doDrop(*game));
    // Lets simulated time pass so that the flow can finish before the checks.
    page::sim::advance(1);
  }
  const items::ItemList& ground() { return floor->itemsAt(p().position); }
  static items::ItemPtr named(items::ItemPtr item, const char* name) {
    item->setName(name);
    return item;
  }
  std::shared_ptr<menus::Menu> menu;
  double asked = 0;
};

TEST_F(DropTest, AnItemInUseOrAKeyItemStaysInThePack) {
  auto worn = named(std::make_shared<items::Item>(), "Cloak");
  worn->inUse = true;
  auto heirloom = named(std::make_shared<Heirloom>(), "Locket");
  struct Case {
    items::ItemPtr item;
    const char* line;
  } cases[] = {{worn, "explore.drop.inUse"}, {heirloom, "explore.drop.keyItem"}};
  for (const Case& c : cases) {
    openOn(c.item);
    drop();
    EXPECT_EQ(heard(line(c.line, {{"item", c.item->name()}})), 1) << c.line;
    EXPECT_TRUE(ground().empty()) << c.line;
    EXPECT_EQ(menu->items.size(), 1u);
    // A refusal must also leave the menu state cleared.
    EXPECT_EQ(game->menuState, MenuState::None);
  }
}

TEST_F(DropTest, TwoOfAStackOfFiveSplitIt) {
  auto arrows = named(std::make_shared<items::Item>(), "Arrow");
  arrows->stackable = true;
  arrows->inStack = 5;
  openOn(arrows, "2");
  drop();
  EXPECT_EQ(asked, 5);
  ASSERT_EQ(ground().size(), 1u);
  // The two dropped arrows are a new item. The original stays in the pack with 5 - 2 = 3.
  EXPECT_NE(ground().front(), arrows);
  EXPECT_EQ(ground().front()->inStack, 2);
  EXPECT_EQ(arrows->inStack, 3);
  // The rest stays in the pack and on the menu.
  EXPECT_EQ(menu->items.size(), 1u);
  EXPECT_EQ(game->menuState, MenuState::None);
}

TEST_F(DropTest, AZeroDropsNothingAndAWholeStackLeavesTheMenu) {
  auto arrows = named(std::make_shared<items::Item>(), "Arrow");
  arrows->stackable = true;
  arrows->inStack = 5;
  openOn(arrows, "0");
  drop();
  EXPECT_TRUE(ground().empty());
  EXPECT_EQ(arrows->inStack, 5);
  // More than the stack holds: 9 is taken as all 5, and the row leaves the menu.
  openOn(arrows, "9");
  drop();
  ASSERT_EQ(ground().size(), 1u);
  EXPECT_EQ(ground().front()->inStack, 5);
  EXPECT_TRUE(menu->items.empty());
}

}  // namespace
