/*
 * Times one random draw and one shuffle of 100 integers, both from a fixed seed.
 */
#include <benchmark/benchmark.h>

#include <vector>

#include "core/random.h"

static void BM_SeededDraw(benchmark::State& state) {
  // Seeding wraps the loop, so its cost stays outside the timing.
  core::withSeed(7, [&] {
    for (auto _ : state) benchmark::DoNotOptimize(core::nextRandom());
  });
}
BENCHMARK(BM_SeededDraw);

static void BM_Shuffle100(benchmark::State& state) {
  std::vector<int> list(100);
  core::withSeed(7, [&] {
    for (auto _ : state) benchmark::DoNotOptimize(core::shuffle(list).data());
  });
}
BENCHMARK(BM_Shuffle100);
