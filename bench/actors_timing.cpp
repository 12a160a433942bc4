// Times making eight foes with jobs and the actor module's loaders, built
// natively and for the page (run under node), so that the report shows
// both side by side.
#include <cstdio>

#include "actors/ability_classes.h"
#include "actors/actor.h"
#include "actors/actor_wiring.h"
#include "actors/body_plans.h"
#include "actors/monster_template.h"
#include "core/embedded.h"
#include "core/random.h"
#include "timing.h"

using bench::msSince;

int main() {
  auto start = bench::now();
  actors::loadActorTables();
  double firstLoadMs = msSince(start);
  actors::wireActorDeps();

  const int runs = 50;
  auto plans = *embeddedFile("actors/bodyPlans.json");
  auto classes = *embeddedFile("actors/abilityClasses.json");
  size_t made = 0;
  start = bench::now();
  for (int i = 0; i < runs; ++i) {
    made += actors::parseBodyPlans(plans).size();
    made += actors::parseAbilityClasses(classes).abilities.size();
    actors::loadActorTables();
  }
  double loadersMs = msSince(start) / runs;

  const MonsterType kinds[] = {MonsterType::Goblin, MonsterType::Orc, MonsterType::Goblin, MonsterType::Kobold,
                               MonsterType::Goblin, MonsterType::Orc, MonsterType::Gnoll,  MonsterType::Goblin};
  start = bench::now();
  for (int i = 0; i < runs; ++i)
    core::withSeed(i + 1, [&] {
      for (MonsterType k : kinds) made += actors::newActor(*actors::monsterTemplate(k))->body.size();
    });
  double foesMs = msSince(start) / runs;
  std::printf("{\"firstLoadMs\": %.3f, \"loadersMs\": %.3f, \"eightFoesMs\": %.3f, \"made\": %zu}\n", firstLoadMs,
              loadersMs, foesMs, made);
  return 0;
}
