#pragma once
// A fresh page and game state with the actor module set up as the game
// sets it up: its tables loaded and its own late-bound entries wired, the
// materials loaded and the item module wired, and a small item maker for
// the outfits.
#include <memory>
#include <string>
#include <vector>

#include "actors/actor.h"
#include "actors/actor_wiring.h"
#include "actors/monster_template.h"
#include "items/item_wiring.h"
#include "support/spoken_lines.h"
#include "support/test_item_maker.h"

class ActorTest : public SpokenLinesTest {
 protected:
  void SetUp() override {
    SpokenLinesTest::SetUp();
    actors::loadActorTables();
    actors::wireActorDeps();
    items::loadItemTables();
    items::wireItemDeps();
    maker = TestItemMaker::install();
  }

  static std::shared_ptr<actors::MonsterTemplate> tmpl(MonsterType type) { return actors::monsterTemplate(type); }
  // A hero or a foe of the species, without jobs or gear.
  static std::shared_ptr<actors::Actor> make(MonsterType type, bool hero) {
    auto a = actors::newBareActor(*tmpl(type), hero);
    a->setIsPlayerCharacter(hero);
    return a;
  }
  static std::shared_ptr<actors::Part> part(const actors::Actor& a, const std::string& name) {
    for (const auto& p : a.body)
      if (p->name == name) return p;
    return nullptr;
  }

  std::shared_ptr<TestItemMaker> maker;
};
