// The cost of making foes, copying and describing an actor, and the actor
// module's loaders that run when a game is made.
#include <benchmark/benchmark.h>

#include "actors/ability_classes.h"
#include "actors/actor.h"
#include "actors/actor_wiring.h"
#include "actors/body_plans.h"
#include "actors/monster_template.h"
#include "core/embedded.h"
#include "core/random.h"

namespace {

// Making, cloning and describing actors need the loaded tables and wired hooks, so those three
// benchmarks call setUp first; the loader benchmark leaves it out because loading is what it
// times. Random draws run under fixed seeds, so a foe made with a given seed can be made again.
void setUp() {
  actors::loadActorTables();
  actors::wireActorDeps();
}

// Eight foes with jobs, as an encounter makes them.
void BM_EightFoesWithJobs(benchmark::State& state) {
  setUp();
  const MonsterType kinds[] = {MonsterType::Goblin, MonsterType::Orc, MonsterType::Goblin, MonsterType::Kobold,
                               MonsterType::Goblin, MonsterType::Orc, MonsterType::Gnoll,  MonsterType::Goblin};
  double seed = 1;
  for (auto _ : state) {
    // The seed moves on by one each pass, so the mean covers varied foes, yet pass n always starts
    // from seed n. The eight foes draw in turn from that one sequence, so reordering kinds would
    // change them.
    core::withSeed(seed++, [&] {
      for (MonsterType k : kinds) benchmark::DoNotOptimize(actors::newActor(*actors::monsterTemplate(k)));
    });
  }
}
BENCHMARK(BM_EightFoesWithJobs)->Unit(benchmark::kMicrosecond);

void BM_CloneActor(benchmark::State& state) {
  setUp();
  auto a = core::withSeed(2, [] { return actors::newActor(*actors::monsterTemplate(MonsterType::Goblin)); });
  for (auto _ : state) benchmark::DoNotOptimize(a->clone());
}
BENCHMARK(BM_CloneActor)->Unit(benchmark::kMicrosecond);

void BM_DescribeActor(benchmark::State& state) {
  setUp();
  auto a = core::withSeed(3, [] { return actors::newActor(*actors::monsterTemplate(MonsterType::Goblin)); });
  for (auto _ : state) benchmark::DoNotOptimize(a->describe());
}
BENCHMARK(BM_DescribeActor)->Unit(benchmark::kMicrosecond);

void BM_ActorLoaders(benchmark::State& state) {
  // Both texts are fetched before the loop, so the two parse calls are timed without that lookup.
  auto plans = *embeddedFile("actors/bodyPlans.json");
  auto classes = *embeddedFile("actors/abilityClasses.json");
  for (auto _ : state) {
    benchmark::DoNotOptimize(actors::parseBodyPlans(plans));
    benchmark::DoNotOptimize(actors::parseAbilityClasses(classes));
    actors::loadActorTables();
  }
}
BENCHMARK(BM_ActorLoaders)->Unit(benchmark::kMillisecond);

}  // namespace
