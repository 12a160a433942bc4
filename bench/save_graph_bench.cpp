// The save graph's costs: 25 campaign floors written and read back as one
// graph (packing included), the stand-in for a run's save until the run
// itself is saved, and the load list over six filled slots.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "core/global_reset.h"
#include "core/random.h"
#include "dungeon/dungeon.h"
#include "dungeon/room.h"
#include "dungeon/standard_floors.h"
#include "page/sim/sim.h"
#include "saves/load_list.h"
#include "saves/register_save_class.h"
#include "saves/save_codec.h"
#include "saves/save_envelope.h"
#include "saves/store_keys.h"

namespace {

using Floors = std::vector<std::shared_ptr<dungeon::Dungeon>>;

// Times a vector of 25 seeded floors going through the save codec in each direction, then the
// listing of saves once every game mode has a save and an auto save. The benchmarks register the
// floor classes before writing a graph, prepare their input ahead of the timed loop, and reset the
// globals at the end.
void registerFloors() {
  saves::registerSaveClass<dungeon::Dungeon>();
  saves::registerSaveClass<dungeon::Room>();
  saves::registerSaveClass<dungeon::DungeonSpot>();
}

Floors campaignFloors() {
  Floors floors;
  // Floor f is drawn under its own seed, 100 for floor 0 up to 124 for floor 24, so repeated runs
  // time the same layouts.
  for (int32_t f = 0; f < 25; ++f) floors.push_back(core::withSeed(100 + f, [f] { return dungeon::makeStandardFloor(f); }));
  return floors;
}

void BM_SaveFloorsGraph(benchmark::State& state) {
  registerFloors();
  Floors floors = campaignFloors();
  size_t bytes = 0;
  for (auto _ : state) {
    std::string packed = saves::packJson(saves::writeSaveGraph(floors));
    // Overwritten on each pass, so the counter reports the size of one packed graph, not a sum.
    bytes = packed.size();
    benchmark::DoNotOptimize(packed);
  }
  state.counters["packed_bytes"] = static_cast<double>(bytes);
  core::resetGlobals();
}
BENCHMARK(BM_SaveFloorsGraph)->Unit(benchmark::kMillisecond);

void BM_LoadFloorsGraph(benchmark::State& state) {
  registerFloors();
  std::string packed = saves::packJson(saves::writeSaveGraph(campaignFloors()));
  // The packed text is made once above; only unpacking and rebuilding the floors are timed.
  for (auto _ : state) benchmark::DoNotOptimize(saves::readSaveGraph<Floors>(saves::unpackJson(packed)));
  core::resetGlobals();
}
BENCHMARK(BM_LoadFloorsGraph)->Unit(benchmark::kMillisecond);

void BM_ListSixSlots(benchmark::State& state) {
  page::sim::reset();
  registerFloors();
  const nlohmann::ordered_json graph = saves::writeSaveGraph(campaignFloors());
  double at = 1704067200000;
  for (GameMode mode : saves::kSaveGameModes) {
    const saves::SaveSlots slots = saves::saveSlotsFor(mode);
    // The += yields the raised value, so the first save is stamped 1704067201000 and its auto save
    // 1704067202000; no two slots share a time.
    saves::writeSaveEnvelope(slots.save, {at += 1000, "", "Ann", 3, false, false}, graph);
    saves::writeSaveEnvelope(slots.autoSave, {at += 1000, "", "Ann", 4, false, false}, graph);
  }
  for (auto _ : state) benchmark::DoNotOptimize(saves::listSaves(saves::kSaveGameModes, false));
  page::sim::reset();
  core::resetGlobals();
}
BENCHMARK(BM_ListSixSlots)->Unit(benchmark::kMillisecond);

}  // namespace
