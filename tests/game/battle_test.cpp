// A battle run by the game: started by a scripted request, stepped by the
// game's update, ended by the battle's own completion and its handler.
#include <gtest/gtest.h>

#include "actors/actor.h"
#include "actors/actor_deps.h"
#include "actors/monster_template.h"
#include "actors/player.h"
#include "combat/monster_ai.h"
#include "combat/encounter.h"
#include "combat/encounter_creation.h"
#include "core/random.h"
#include "game_fixture.h"
#include "magic/seams.h"
#include "menus/menu.h"
#include "support/fixed_draws.h"

namespace {

class BattleGameTest : public GameTest {
protected:
  void SetUp() override {
    GameTest::SetUp();
    combat::wireMonsterAI();
  }
};

TEST_F(BattleGameTest,
       AScriptedBattleIsAnnouncedFoughtOnGameTimeAndEndsWithTheMenuClosed) {
  started();
  auto player = actors::newPlayer();
  actors::Player::players() = {player};
  auto hero = actors::newBareActor(
      *actors::actorDeps().monsterTemplate(MonsterType::Human), true);
  hero->setIsPlayerCharacter(true);
  player->hero = {hero};
  auto foe = actors::newBareActor(
      *actors::actorDeps().monsterTemplate(MonsterType::Goblin));
  foe->hp = 1; // one blow that lands kills it
  for (const auto &p : foe->body)
    p->hp = 1;
  combat::EncounterAttributes request;
  request.enabled = true;
  request.title = "Two goblins leap out!";
  request.foes = {foe};
  auto battle = combat::createEncounter(game->gameContext(), request);
  ASSERT_NE(battle, nullptr);
  EXPECT_EQ(game->encounter, battle);
  EXPECT_TRUE(game->battleActive());
  EXPECT_TRUE(game->activeMenu()->placeholder);
  EXPECT_EQ(heard("Two goblins leap out!"), 1);
  // The hero's every turn is the menu's fight on the foe, as a player
  // presses it; the turn it ends is charged by a stand-in for the game's
  // next turn.
  game->nextTurn.fill([&](double delay, bool) { battle->chargeHeroAction(static_cast<int32_t>(delay)); });
  int swings = 0;
  core::withSeed(7, [&] {
    for (int i = 0; i < 20000 && game->battleActive(); ++i) {
      // Outside a run's step nothing hands the turn to the hero's menu.
      game->battleMenuHandOff();
      const auto &menu = game->activeMenu();
      if (battle->heroAtMenu() && menu->type == MenuType::Battle && !menu->placeholder) {
        game->fight(false);
        EXPECT_EQ(game->activeMenu()->type, MenuType::BattleEnemy);
        game->doMenus();
        ++swings;
        EXPECT_FALSE(battle->heroAtMenu()); // the swing ended the hero's turn
      }
      step();
    }
  });
  EXPECT_GT(swings, 0);
  EXPECT_FALSE(game->battleActive());
  ASSERT_TRUE(foe->dead);
  EXPECT_FALSE(hero->dead);
  EXPECT_EQ(heard(line("combat.defeat.foe", {{"name", foe->name()}})), 1);
  EXPECT_FALSE(game->activeMenu()->active); // the completion handler closed it
}

TEST_F(BattleGameTest, AnEmptyGroupStartsNoBattle) {
  started();
  auto player = actors::newPlayer();
  actors::Player::players() = {player};
  player->stepsSinceLastEncounter = 7;
  combat::EncounterAttributes request;
  request.enabled = true;
  EXPECT_EQ(combat::createEncounter(game->gameContext(), request), nullptr);
  EXPECT_FALSE(game->battleActive());
  EXPECT_EQ(player->stepsSinceLastEncounter, 7);
}

TEST_F(BattleGameTest, ScriptedFoesMayRiseUndeadFromFloorIndexTwoOnALowDraw) {
  started();
  struct Case {
    int32_t floor;
    double draw;
    bool rises;
  } cases[] = {
      {1, 0.0, false}, {2, 0.06, true}, {2, 0.07, false}, {5, 0.0, true}};
  for (const auto &c : cases) {
    auto player = actors::newPlayer();
    player->setFloor(c.floor);
    auto hero = actors::newBareActor(
        *actors::actorDeps().monsterTemplate(MonsterType::Human), true);
    hero->setIsPlayerCharacter(true);
    player->hero = {hero};
    actors::Player::players() = {player};
    int turned = 0;
    magic::seams().turnIntoUndead.set(
        [&](actors::Actor &, UndeadType, bool) { return ++turned > 0; });
    combat::EncounterAttributes request;
    request.enabled = true;
    request.dontSurpressUndead = true;
    request.foes = {actors::newBareActor(
        *actors::actorDeps().monsterTemplate(MonsterType::Goblin))};
    said.clear();
    {
      // The undead roll first (scripted: no graves, no bosses), then its
      // kind; the battle's own draws after them.
      std::vector<double> draws{c.draw, 0.9};
      draws.resize(40, 0.5);
      FixedDraws d(draws);
      combat::createEncounter(game->gameContext(), request);
    }
    EXPECT_EQ(turned, c.rises ? 1 : 0) << c.floor << " " << c.draw;
    EXPECT_EQ(heard(line("combat.start.chill")), c.rises ? 1 : 0) << c.floor;
    game->markEncounterInactive();
  }
}

} // namespace
