// The actor module's late-bound table and what the game wires into it.
#include <gtest/gtest.h>

#include "actor_fixture.h"
#include "actors/actor_deps.h"
#include "actors/loader_tables.h"
#include "combat/battle_sound_queue.h"
#include "content/calendar.h"
#include "core/late_bound.h"

namespace {

using actors::actorDeps;

using WiringTest = SimPageTest;

TEST_F(WiringTest, UnfilledEntriesNameThemselvesAndDefaultsWork) {
  // Caught by hand because the message matters as well as the type: it has to name the entry that
  // was left unfilled.
  try {
    actorDeps().itemMaker();
    ADD_FAILURE() << "no failure";
  } catch (const core::NotWiredError& e) {
    EXPECT_STREQ(e.what(), "actorDeps.itemMaker has not been wired up yet.");
  }
  EXPECT_THROW(actorDeps().isTargetDead(*actors::defaultHuman()), core::NotWiredError);
  EXPECT_THROW(actorDeps().unlockedList(), core::NotWiredError);

  int32_t first = actorDeps().getNewID();
  EXPECT_EQ(actorDeps().getNewID(), first + 1);
  // Halves go upwards, not away from zero: 2.5 becomes 3 and -2.5 becomes -2.
  EXPECT_EQ(actorDeps().getDamage(2.5), "3");
  EXPECT_EQ(actorDeps().getDamage(-2.5), "-2");
  EXPECT_TRUE(actorDeps().unlockedListContainsJob(JobType::Bard));
  EXPECT_EQ(actorDeps().monsterTemplate(MonsterType::Goblin), nullptr);
  EXPECT_FALSE(actorDeps().today().has_value());
  EXPECT_EQ(actorDeps().createAbility(AbilityId::Flurry, nullptr), nullptr);
  // The call gives access to the shared list itself, so what is pushed here is seen by the next
  // call.
  actorDeps().lastActorsKilled().push_back(actors::defaultHuman());
  EXPECT_EQ(actorDeps().lastActorsKilled().size(), 1u);
  actorDeps().enqueueSound("hit", 10, std::nullopt);
  // A sound without a cue is dropped, so only "hit" is in the queue.
  actorDeps().enqueueSound("", 10, std::nullopt);
  EXPECT_EQ(combat::battleSoundQueue().queued().size(), 1u);

  // A reset puts every entry and the id counter back.
  actorDeps().itemMaker.set([] { return std::shared_ptr<items::ItemMaker>(); });
  resetGlobalState();
  EXPECT_THROW(actorDeps().itemMaker(), core::NotWiredError);
  EXPECT_EQ(actorDeps().getNewID(), 1);
  EXPECT_TRUE(actorDeps().lastActorsKilled().empty());
  EXPECT_TRUE(combat::battleSoundQueue().queued().empty());
}

TEST_F(WiringTest, TheGamesSetUpLoadsTheTablesAndWiresTemplatesAndTheDate) {
  // The species lists start empty and are filled by the load, so nothing may ask for them before
  // it.
  EXPECT_TRUE(actors::jobsOfSpecies(MonsterType::Dwarf).empty());
  actors::loadActorTables();
  EXPECT_FALSE(actors::jobsOfSpecies(MonsterType::Dwarf).empty());
  actors::loadActorTables();  // again: rebuilt, not doubled
  EXPECT_EQ(actors::jobsOfSpecies(MonsterType::Dwarf).size(), 7u);

  actors::wireActorDeps();
  ASSERT_NE(actorDeps().monsterTemplate(MonsterType::Goblin), nullptr);
  EXPECT_EQ(actorDeps().monsterTemplate(MonsterType::Goblin)->race, "Goblin");
  // The date is set after the wiring and still shows: today() reads the calendar when called, and
  // a default human takes that day as its birthday.
  core::Calendar::setDate(core::GameDate(5, Month::FrostCrow, 3));
  EXPECT_EQ(actorDeps().today(), core::GameDate(5, Month::FrostCrow, 3));
  EXPECT_EQ(actors::defaultHuman()->birthDay, core::GameDate(5, Month::FrostCrow, 3));
}

}  // namespace
