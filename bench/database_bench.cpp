// Start-up cost of the game database and the monster templates: both are
// read from their embedded JSON files once when the game starts.
#include <benchmark/benchmark.h>

#include "content/game_database.h"
#include "content/monster_document.h"
#include "core/embedded.h"

namespace {

void BM_LoadGameDatabase(benchmark::State& state) {
  for (auto _ : state) {
    auto d = db::loadGameDatabase(embeddedFile);
    benchmark::DoNotOptimize(d.SkillDistro.data());
  }
}
BENCHMARK(BM_LoadGameDatabase)->Unit(benchmark::kMillisecond);

void BM_LoadMonsterTemplates(benchmark::State& state) {
  auto text = *embeddedFile("monsters/monsters.json");
  for (auto _ : state) {
    auto rows = db::parseMonsterTemplates(text);
    benchmark::DoNotOptimize(rows.data());
  }
}
BENCHMARK(BM_LoadMonsterTemplates)->Unit(benchmark::kMillisecond);

}  // namespace
