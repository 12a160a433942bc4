// Throwing: a potion tossed to a friend works on the friend and one leaves
// the stack; a hero's throw costs its turn.
#include <gtest/gtest.h>

#include "combat/combat_fixture.h"
#include "combat/constants.h"
#include "items/argument_records.h"
#include "items/item.h"
#include "support/fixed_draws.h"

namespace {

using ThrowingTest = CombatTest;

struct Potion : items::Item {
  std::shared_ptr<actors::Actor> drunkBy;
  bool thrown = false;
  void activate(const items::ItemActivationAttributes& a) override {
    drunkBy = std::get<std::shared_ptr<actors::Actor>>(a.target);
    thrown = a.thrown;
  }
  std::shared_ptr<items::Item> copy() const override { return std::make_shared<Potion>(*this); }
};

TEST_F(ThrowingTest, APotionTossedToAFriendWorksOnTheFriendAndTheHerosTurnIsSpent) {
  auto hero = make(MonsterType::Human, true);
  auto friendOf = make(MonsterType::Human, true);
  auto foe = make(MonsterType::Goblin, false);
  auto e = battle({hero, friendOf}, {foe});
  e->initialize();
  auto potion = std::make_shared<Potion>();
  potion->alchemistMade = true;
  potion->stackable = true;
  potion->inStack = 3;
  hero->itemToThrow = potion;
  // The hero's turn at the menu.
  while (e->currentCombatant() == nullptr || e->currentCombatant()->fighter != hero) {
    auto next = e->getNextCombatant();
    if (next->fighter == hero) break;
    next->fighter->ready = false;
    next->delay += 1000;
  }
  e->heroInAction = hero;
  int32_t before = e->currentCombatant()->delay;
  ASSERT_EQ(e->heroAtMenu(), hero);
  int32_t cost = 0;
  {
    FixedDraws d({0.0, 0.0});  // the delay's spread at its low end, twice
    cost = e->computeDelay(hero->speed(), combat::BASE_THROW_DELAY_PENALTY);
    EXPECT_TRUE(e->heroThrow(friendOf, BodyLocation::None));
  }
  EXPECT_EQ(potion->drunkBy, friendOf);
  EXPECT_TRUE(potion->thrown);
  EXPECT_EQ(potion->inStack, 2);
  EXPECT_EQ(hero->itemToThrow, nullptr);
  EXPECT_EQ(e->currentCombatant()->delay, before + cost);
  EXPECT_FALSE(hero->ready);
  EXPECT_FALSE(e->heroThrow(friendOf, BodyLocation::None));  // the turn is over
}

}  // namespace
