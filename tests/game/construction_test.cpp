// What building a game wires for the modules already built: the actors'
// own entries, the battle the actors ask for, their tables, and a default
// human as the hero in creation.
#include <gtest/gtest.h>

#include "actors/actor.h"
#include "actors/actor_deps.h"
#include "actors/loader_tables.h"
#include "actors/monster_template.h"
#include "dungeon/floors.h"
#include "items/item_deps.h"
#include "items/material_registry.h"
#include "magic/condition_mold.h"
#include "game_fixture.h"

namespace {

using actors::actorDeps;

TEST_F(GameTest, BuildingTheGameWiresTheActorsAndItsViewReadsTheBattleAndTheFloors) {
  ASSERT_EQ(actorDeps().monsterTemplate(MonsterType::Goblin), nullptr);
  ASSERT_TRUE(actors::jobsOfSpecies(MonsterType::Dwarf).empty());
  build();
  ASSERT_NE(actorDeps().monsterTemplate(MonsterType::Goblin), nullptr);
  EXPECT_EQ(actorDeps().monsterTemplate(MonsterType::Goblin)->race, "Goblin");
  EXPECT_EQ(actors::jobsOfSpecies(MonsterType::Dwarf).size(), 7u);
  ASSERT_NE(game->characterInCreation, nullptr);
  EXPECT_EQ(game->characterInCreation->race->monsterType(), MonsterType::Human);

  // The battle the actors see is the game's current one (an idle one until
  // a battle starts), also after the game's live view replaced it; nothing
  // replaces it with nothing.
  ASSERT_NE(game->encounter, nullptr);
  EXPECT_EQ(actorDeps().encounter(), game->encounter.get());
  EXPECT_FALSE(game->battleActive());
  auto holder = std::make_shared<int>(0);
  auto first = std::shared_ptr<combat::Encounter>(holder, reinterpret_cast<combat::Encounter*>(holder.get()));
  game->encounter = first;
  EXPECT_EQ(actorDeps().encounter(), first.get());
  auto other = std::make_shared<int>(1);
  auto second = std::shared_ptr<combat::Encounter>(other, reinterpret_cast<combat::Encounter*>(other.get()));
  game->gameContext().setEncounter(second);
  EXPECT_EQ(actorDeps().encounter(), second.get());
  game->gameContext().setEncounter(nullptr);
  EXPECT_EQ(game->gameContext().encounter(), second);

  // The view reads the run's floors as they are when asked.
  EXPECT_EQ(game->gameContext().dungeon(0), nullptr);
  auto floor = std::make_shared<dungeon::Dungeon>(1);
  dungeon::setDungeonFloors({nullptr, floor});
  EXPECT_EQ(game->gameContext().dungeon(1), floor);
  EXPECT_EQ(game->gameContext().dungeon(2), nullptr);
  EXPECT_EQ(&game->gameContext().pathFinder(), &game->pathFinder);

  // A game that is gone answers nothing.
  game.reset();
  EXPECT_EQ(actorDeps().encounter(), nullptr);
}

TEST_F(GameTest, BuildingTheGameLoadsTheMaterialsAndWiresTheItemsAndTheirConditions) {
  ASSERT_FALSE(items::materialsLoaded());
  EXPECT_FALSE(items::itemDeps().newConditionPoison.wired());
  EXPECT_FALSE(actorDeps().newConditionLycanthropy.wired());
  EXPECT_FALSE(actorDeps().itemMaker.wired());
  EXPECT_THROW(items::itemDeps().activeMenu(), core::NotWiredError);
  build();
  EXPECT_TRUE(items::materialsLoaded());
  EXPECT_FALSE(items::craftable().empty());
  EXPECT_EQ(items::itemDeps().activeMenu(), game->activeMenu());
  EXPECT_NO_THROW(items::itemDeps().getPlayer());
  ASSERT_NE(items::itemDeps().newConditionPoison(), nullptr);
  EXPECT_EQ(items::itemDeps().newConditionPetrify()->activeTurns, 4);
  EXPECT_NE(actorDeps().newConditionLycanthropy(), nullptr);
  EXPECT_NE(actorDeps().itemMaker(), nullptr);
  game.reset();
  EXPECT_EQ(items::itemDeps().activeMenu(), nullptr);
}

}  // namespace
