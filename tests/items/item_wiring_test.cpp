// The item module's late-bound table: what fails until it is wired, the
// one default, and what the module's own wiring fills.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "actors/actor_wiring.h"
#include "actors/player.h"
#include "core/late_bound.h"
#include "dungeon/dungeon_deps.h"
#include "items/item.h"
#include "items/item_deps.h"
#include "items/item_wiring.h"
#include "support/sim_page.h"

namespace {

using ItemWiring = SimPageTest;

// Runs on the bare page fixture, since the item fixture would already have filled some of these
// entries. The spent ammunition entry can be asked before wiring; the others tested here throw.
TEST_F(ItemWiring, UnwiredEntriesNameThemselvesAndSpentAmmoDefaultsToNo) {
  items::Item arrow;
  EXPECT_FALSE(items::itemDeps().isSpentAmmo(arrow));
  try {
    items::itemDeps().activeMenu();
    ADD_FAILURE() << "an unwired entry answered";
  } catch (const std::exception& e) {
    // The message carries the table and entry name, so a forgotten wiring can be traced from the
    // text alone.
    EXPECT_STREQ(e.what(), "itemDeps.activeMenu has not been wired up yet.");
  }
  EXPECT_THROW(items::itemDeps().getPlayerLocationInventory(), std::exception);
  EXPECT_THROW(items::itemDeps().newConditionPoison(), std::exception);
}

TEST_F(ItemWiring, TheModulesOwnWiringAnswersForThePlayerActorsSpentAmmoAndTheTraveller) {
  // Tables are loaded and wired for the actors first, then for the items.
  actors::loadActorTables();
  actors::wireActorDeps();
  items::loadItemTables();
  items::wireItemDeps();
  // Null before a player exists, then the new one without wiring again: the entry looks the player
  // up at each call.
  EXPECT_EQ(items::itemDeps().getPlayer(), nullptr);
  auto player = actors::newPlayer();
  EXPECT_EQ(items::itemDeps().getPlayer(), player);
  EXPECT_TRUE(items::itemDeps().isActor(items::ItemTarget(player->hero.front())));
  // An empty target is a valid question and is simply not an actor.
  EXPECT_FALSE(items::itemDeps().isActor(items::ItemTarget()));
  EXPECT_FALSE(items::itemDeps().isSpentAmmo(items::Item()));
  EXPECT_FALSE(items::itemDeps().allMonsterTypes().empty());

  items::Item corpse;
  corpse.type = ItemType::Corpse;
  corpse.seenOnGround = true;
  // After the wiring the dungeon's table can ask about items too; the answers follow the item's
  // type and its seen flag.
  EXPECT_TRUE(dungeon::dungeonDeps().itemIsCorpse(corpse));
  EXPECT_TRUE(dungeon::dungeonDeps().itemSeenOnGround(corpse));
  EXPECT_FALSE(dungeon::dungeonDeps().itemIsCorpse(items::Item()));
}

}  // namespace
