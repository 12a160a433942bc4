// Which fallen hero rises when a battle starts: the first candidate grave
// of any floor in the campaign (once one lies on this floor), the first of
// this floor in the Velmound run, none past the chance; and a risen grave
// fights alone, with no boss drawn for it.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "actors/actor.h"
#include "actors/actor_deps.h"
#include "actors/graves.h"
#include "actors/monster_template.h"
#include "actors/player.h"
#include "combat/monster_ai.h"
#include "combat/encounter.h"
#include "combat/encounter_creation.h"
#include "game_fixture.h"
#include "support/fixed_draws.h"

namespace {

class GraveBattleTest : public GameTest {
 protected:
  std::shared_ptr<actors::Actor> human(bool hero) {
    auto a = actors::newBareActor(*actors::actorDeps().monsterTemplate(MonsterType::Human), hero);
    a->setIsPlayerCharacter(hero);
    return a;
  }
  std::shared_ptr<actors::Grave> grave(int32_t level, GameMode mode) {
    auto g = std::make_shared<actors::Grave>();
    g->body = human(false);
    g->level = level;
    g->mode = mode;
    actors::graves().push_back(g);
    return g;
  }
};

TEST_F(GraveBattleTest, TheRisenHeroIsChosenByRunAndFloorAndOnlyBelowTheChance) {
  struct Case {
    const char* what;
    GameMode mode;
    double draw;
    int risen;  // index among the graves below, or -1
  } cases[] = {
      {"campaign: the first candidate, though it lies elsewhere", GameMode::Campaign, 0.059, 0},
      {"campaign: the chance missed", GameMode::Campaign, 0.06, -1},
      {"the Velmound run: the first of this floor", GameMode::Velmound, 0.0, 3},
  };
  for (const auto& c : cases) {
    started();
    combat::wireMonsterAI();
    auto player = actors::newPlayer();
    actors::Player::players() = {player};
    player->hero = {human(true)};
    player->mode = c.mode;
    player->setFloor(2);
    actors::graves().clear();
    std::vector<std::shared_ptr<actors::Grave>> lying{
        grave(5, GameMode::Campaign), grave(2, GameMode::Campaign), grave(7, GameMode::Velmound),
        grave(2, GameMode::Velmound)};
    auto goblin = actors::newBareActor(*actors::actorDeps().monsterTemplate(MonsterType::Goblin));
    combat::EncounterAttributes request;
    request.enabled = true;
    request.dontSurpressBones = true;
    request.dontSurpressBosses = true;
    request.foes = {goblin, actors::newBareActor(*actors::actorDeps().monsterTemplate(MonsterType::Goblin))};
    // Every later draw would promote a boss: a risen grave draws none.
    std::vector<double> draws{c.draw};
    draws.resize(60, 0.0);
    FixedDraws d(draws);
    auto battle = combat::createEncounter(game->gameContext(), request);
    ASSERT_NE(battle, nullptr) << c.what;
    if (c.risen < 0) {
      EXPECT_EQ(battle->foes.size(), 2u) << c.what;
    } else {
      ASSERT_EQ(battle->foes.size(), 1u) << c.what;
      EXPECT_EQ(battle->foes.front(), lying[c.risen]->body) << c.what;
      EXPECT_NE(battle->foes.front()->challenge, ChallengeType::Boss) << c.what;
    }
    game.reset();
  }
}

TEST_F(GraveBattleTest, NoGraveOnThisFloorDrawsNothingForOne) {
  started();
  auto player = actors::newPlayer();
  actors::Player::players() = {player};
  player->hero = {human(true)};
  player->setFloor(3);
  actors::graves().clear();
  grave(5, GameMode::Campaign);
  combat::EncounterAttributes request;
  request.enabled = true;
  request.dontSurpressBones = true;
  request.foes = {actors::newBareActor(*actors::actorDeps().monsterTemplate(MonsterType::Goblin))};
  std::vector<double> draws(6, 0.0);  // a grave draw of 0 would raise it
  FixedDraws d(draws);
  auto battle = combat::createEncounter(game->gameContext(), request);
  ASSERT_NE(battle, nullptr);
  EXPECT_EQ(battle->foes, request.foes);
}

}  // namespace
