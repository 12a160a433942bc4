#pragma once
// The magic module's test set-up with a battle around it: two sides of
// bare actors and a party, and the monster AI choosing the foes' turns.
#include <memory>

#include "actors/player.h"
#include "combat/action_chooser.h"
#include "combat/monster_ai.h"
#include "combat/encounter.h"
#include "magic/magic_fixture.h"

class CombatTest : public MagicTest {
 protected:
  void SetUp() override {
    MagicTest::SetUp();
    combat::wireMonsterAI();
    player = actors::newPlayer();
  }

  std::unique_ptr<combat::Encounter> battle(const combat::ActorList& heroes, const combat::ActorList& foes) {
    auto e = std::make_unique<combat::Encounter>(EncounterType::None, nullptr, nullptr, player, &tracker(), nullptr,
                                                 nullptr);
    e->heroes = heroes;
    e->foes = foes;
    e->active = true;
    return e;
  }

  std::shared_ptr<actors::Player> player;
};
