// The item maker's costs: following one weapon recipe, twenty random
// rolls of loot, and the wear verdicts of thirty items for a party of
// four.
#include <benchmark/benchmark.h>

#include "maker_work.h"

namespace {

void BM_WeaponRecipe(benchmark::State& state) {
  bench::setUpMaker();
  double seed = 1;
  for (auto _ : state) benchmark::DoNotOptimize(bench::weaponRecipe(++seed));
}
BENCHMARK(BM_WeaponRecipe)->Unit(benchmark::kMicrosecond);

void BM_TwentyRandomRolls(benchmark::State& state) {
  bench::setUpMaker();
  double seed = 1;
  for (auto _ : state) benchmark::DoNotOptimize(bench::twentyRolls(++seed));
}
BENCHMARK(BM_TwentyRandomRolls)->Unit(benchmark::kMillisecond);

void BM_VerdictsOfThirtyItemsForFour(benchmark::State& state) {
  bench::MakerWork w = bench::setUpMakerWork();
  for (auto _ : state) items::labelWithVerdicts(w.menu, w.player->hero);
}
BENCHMARK(BM_VerdictsOfThirtyItemsForFour)->Unit(benchmark::kMillisecond);

}  // namespace
