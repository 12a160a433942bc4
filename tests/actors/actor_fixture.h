#pragma once
// A fresh page and game state with the actor module set up as the game
// sets it up: its tables loaded and its own late-bound entries wired.
#include <memory>
#include <string>
#include <vector>

#include "actors/actor.h"
#include "actors/actor_wiring.h"
#include "actors/monster_template.h"
#include "speech/speech_manager.h"
#include "support/sim_page.h"

class ActorTest : public SimPageTest {
 protected:
  void SetUp() override {
    SimPageTest::SetUp();
    actors::loadActorTables();
    actors::wireActorDeps();
    stopListening = speech::speechManager().onSpeak([this](const std::string& line) { spoken.push_back(line); });
  }
  void TearDown() override {
    stopListening();
    SimPageTest::TearDown();
  }

  static std::shared_ptr<actors::MonsterTemplate> tmpl(MonsterType type) { return actors::monsterTemplate(type); }

  std::vector<std::string> spoken;
  std::function<void()> stopListening;
};
