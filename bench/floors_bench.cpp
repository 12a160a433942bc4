#include <benchmark/benchmark.h>

#include "dungeon/blueprint_reader.h"
#include "dungeon/path_finder.h"
#include "floors_work.h"
#include "furnish_work.h"

// A new campaign's 25 standard floors, made at once (target: under 16.7 ms).
static void BM_CampaignFloors(benchmark::State& state) {
  double seed = 1;
  for (auto _ : state) benchmark::DoNotOptimize(bench::campaignFloors(seed++).size());
}
BENCHMARK(BM_CampaignFloors)->Unit(benchmark::kMillisecond);

// The longest search on floor 24: from the first room to the tile farthest
// from it (target: under 1 ms).
static void BM_LongestPathFloor24(benchmark::State& state) {
  bench::LongPath lp = bench::longestPath(3);
  dungeon::PathFinder finder(lp.floor->walkmap);
  for (auto _ : state) {
    finder.findPath(lp.from, lp.to);
    benchmark::DoNotOptimize(finder.path.size());
  }
  state.counters["tiles"] = static_cast<double>(finder.path.size());
}
BENCHMARK(BM_LongestPathFloor24)->Unit(benchmark::kMicrosecond);

// Parsing a 25 by 25 blueprint from its JSON text (target: under 1 ms).
static void BM_Blueprint25(benchmark::State& state) {
  const std::string json = bench::twentyFiveBlueprint();
  for (auto _ : state) benchmark::DoNotOptimize(dungeon::readBlueprint(json, "bench").rooms.size());
}
BENCHMARK(BM_Blueprint25)->Unit(benchmark::kMicrosecond);

// The same floors furnished as a new campaign furnishes them: chests,
// the starter cache and item piles (target: under 16.7 ms with the floors).
static void BM_CampaignFloorsFurnished(benchmark::State& state) {
  bench::setUpFurnishing();
  double seed = 1;
  for (auto _ : state) benchmark::DoNotOptimize(bench::furnishedCampaign(seed++));
}
BENCHMARK(BM_CampaignFloorsFurnished)->Unit(benchmark::kMillisecond);
