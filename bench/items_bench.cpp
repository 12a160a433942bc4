// The cost of the item work a menu asks for most: naming a hundred items,
// combining a two-hundred-item inventory and describing a weapon.
#include <benchmark/benchmark.h>

#include "items_work.h"

namespace {

void BM_NameHundredItems(benchmark::State& state) {
  bench::ItemsWork w = bench::setUpItemsWork();
  for (auto _ : state)
    for (const auto& i : w.hundred) benchmark::DoNotOptimize(i->name());
}
BENCHMARK(BM_NameHundredItems)->Unit(benchmark::kMicrosecond);

void BM_CombineTwoHundredItems(benchmark::State& state) {
  bench::ItemsWork w = bench::setUpItemsWork();
  for (auto _ : state) {
    state.PauseTiming();
    items::ItemList list = bench::copiesOf(w.twoHundred);
    state.ResumeTiming();
    items::combineLikeItems(list);
    benchmark::DoNotOptimize(list);
  }
}
BENCHMARK(BM_CombineTwoHundredItems)->Unit(benchmark::kMicrosecond);

void BM_DescribeWeapon(benchmark::State& state) {
  bench::ItemsWork w = bench::setUpItemsWork();
  for (auto _ : state) benchmark::DoNotOptimize(w.sword->describe());
}
BENCHMARK(BM_DescribeWeapon)->Unit(benchmark::kMicrosecond);

}  // namespace
