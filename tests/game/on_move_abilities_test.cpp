// The heroes' on-move abilities act on the arrival of a move, before the
// step is taken: the alchemist's passives through the real walk.
#include <gtest/gtest.h>

#include "abilities/alchemy.h"
#include "actors/actor.h"
#include "actors/job.h"
#include "actors/player.h"
#include "exploration_fixture.h"
#include "items/inventory.h"
#include "items/party_items.h"
#include "items/potions.h"
#include "support/fixed_draws.h"

namespace {

TEST_F(ExplorationTest, AnArrivalRunsTheAlchemistsPassivesOncePerMove) {
  auto hero = p().hero.front();
  hero->controlledBy = game->player;  // as a hero made for a run is
  auto job = std::make_shared<actors::Job>();
  job->type = JobType::Alchemist;
  auto analyze = std::make_shared<abilities::AbilityAnalyzeMixture>();
  auto still = std::make_shared<abilities::AbilityDistill>();
  analyze->host = still->host = hero;
  still->stepsTowardPotion = abilities::DISTILL_STEPS - 2;
  job->abilities = {analyze, still};
  hero->job = {job};
  auto found = items::potionOfStackType(StackType::MagicPotion);
  hero->inv->add(found);
  ASSERT_FALSE(found->identified());

  game->moveKey(Direction::East);
  EXPECT_EQ(still->stepsTowardPotion, abilities::DISTILL_STEPS - 2);  // nothing before the arrival
  step();
  EXPECT_TRUE(found->identified());
  EXPECT_EQ(still->stepsTowardPotion, abilities::DISTILL_STEPS - 1);
  step();  // no move, no arrival
  EXPECT_EQ(still->stepsTowardPotion, abilities::DISTILL_STEPS - 1);
  walk(Direction::West);
  EXPECT_EQ(still->stepsTowardPotion, 0);
  EXPECT_EQ(items::alchemistPotionUnits(items::playerInventory(p()).items), 1);
}

}  // namespace
