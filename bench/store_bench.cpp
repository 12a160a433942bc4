// The store's costs: packing a save-sized document, unpacking one record of
// many keys, the write-behind queue under a burst of changes, and a real
// write and load of the save folder.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "page/sim/sim.h"
#include "saves/base64.h"
#include "saves/deflate.h"
#include "saves/file_store.h"
#include "saves/native_store.h"
#include "saves/save_codec.h"
#include "storage/storage_commands.h"

namespace {

nlohmann::ordered_json saveSizedDocument() {
  nlohmann::ordered_json doc = nlohmann::ordered_json::array();
  for (int i = 0; i < 3000; ++i)
    doc.push_back({{"$c", "Item"}, {"id", i}, {"name", "Rusty blade " + std::to_string(i % 40)}, {"hp", i * 1.5}});
  return doc;
}

void BM_PackJson(benchmark::State& state) {
  auto doc = saveSizedDocument();
  for (auto _ : state) benchmark::DoNotOptimize(saves::packJson(doc));
  state.counters["json_bytes"] = static_cast<double>(doc.dump().size());
  state.counters["packed_bytes"] = static_cast<double>(saves::packJson(doc).size());
}
BENCHMARK(BM_PackJson)->Unit(benchmark::kMillisecond);

void BM_UnpackJson(benchmark::State& state) {
  std::string packed = saves::packJson(saveSizedDocument());
  for (auto _ : state) benchmark::DoNotOptimize(saves::unpackJson(packed));
}
BENCHMARK(BM_UnpackJson)->Unit(benchmark::kMillisecond);

// A record of 80,000 keys: members are appended without searching the
// earlier keys, and repeated keys are found through a set.
void BM_UnpackRecordOfManyKeys(benchmark::State& state) {
  std::string json = "{";
  for (int i = 0; i < 80000; ++i) json += (i ? ",\"k" : "\"k") + std::to_string(i) + "\":" + std::to_string(i);
  json += "}";
  std::string packed = saves::encodeBase64(saves::deflateRaw(json, 6));
  for (auto _ : state) benchmark::DoNotOptimize(saves::unpackJson(packed));
}
BENCHMARK(BM_UnpackRecordOfManyKeys)->Unit(benchmark::kMillisecond);

// 1000 changes to 10 keys while each host write takes 5 ms of page time,
// then the flush. Reports how many writes reached the host.
void BM_QueueBurst(benchmark::State& state) {
  double writes = 0, rounds = 0;
  for (auto _ : state) {
    page::sim::reset();
    page::sim::setHost(
        [&](const std::string&, const std::string&) -> page::HostReply {
          ++writes;
          return {true, "null"};
        },
        5);
    saves::FileStore store(saves::nativeStoreOperations(), {}, {});
    for (int i = 0; i < 1000; ++i) store.set("key" + std::to_string(i % 10), std::to_string(i));
    auto flushed = store.flush();
    while (!flushed.done()) page::sim::advance(5);
    ++rounds;
  }
  page::sim::reset();
  state.counters["host_writes_per_1000_changes"] = writes / rounds;
}
BENCHMARK(BM_QueueBurst)->Unit(benchmark::kMicrosecond);

// The host's side of one save: a 20 KB value through the temporary file,
// flushed to the disk and renamed.
void BM_StorageWrite(benchmark::State& state) {
  std::string folder = (std::filesystem::temp_directory_path() / "av-bench-XXXXXX").string();
  if (!mkdtemp(folder.data())) {
    state.SkipWithError("no temporary folder");
    return;
  }
  storage::StorageContext ctx{folder, "com.ambervault.velmound"};
  nlohmann::json args = {{"key", "AmbervaultSave.sav"}, {"text", std::string(20000, 's')}};
  for (auto _ : state) storage::runStorageCommand("storage_write", args, ctx);
  for (int i = 0; i < 30; ++i)
    storage::runStorageCommand("storage_write", {{"key", "k" + std::to_string(i)}, {"text", std::string(2000, 'v')}}, ctx);
  double loadMs = 0;
  {
    auto start = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(storage::runStorageCommand("storage_load", nlohmann::json::object(), ctx));
    loadMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  }
  state.counters["load_31_files_ms"] = loadMs;
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_StorageWrite)->Unit(benchmark::kMicrosecond);

}  // namespace
