// The string table's start-up read and the cost of filled lookups.
#include <benchmark/benchmark.h>

#include "text/table_loader.h"
#include "text/text.h"

namespace {

// Times a full load of the English table, the parsing of one very large family, and single lookups
// of four kinds: plain, with placeholders, with a count, and with an absent key. The lookup
// benchmarks call text::english() before their loops, which keeps the start-up read out of the
// per-lookup figure.
void BM_LoadStringTable(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(text::loadEnglishTable());
}
BENCHMARK(BM_LoadStringTable)->Unit(benchmark::kMillisecond);

// One family of 80,000 keys: the repeated-key check keeps this linear.
void BM_ParseFamilyOfManyKeys(benchmark::State& state) {
  std::string json = "{";
  // Only the first key goes without a leading comma, giving {"k0": "v", "k1": "v", and so on, with
  // no key repeated.
  for (int i = 0; i < 80000; ++i) json += (i ? ", \"k" : "\"k") + std::to_string(i) + "\": \"v\"";
  json += "}";
  for (auto _ : state) benchmark::DoNotOptimize(text::parseFamily(json, "bench"));
}
BENCHMARK(BM_ParseFamilyOfManyKeys)->Unit(benchmark::kMillisecond);

void BM_TextPlain(benchmark::State& state) {
  text::english();
  for (auto _ : state) benchmark::DoNotOptimize(text::text("speech.noMessages"));
}
BENCHMARK(BM_TextPlain);

void BM_TextWithPlaceholders(benchmark::State& state) {
  text::english();
  const text::Params params{{"name", "Grak"}, {"race", "orc"}};
  for (auto _ : state) benchmark::DoNotOptimize(text::text("magic.changedInto", params));
}
BENCHMARK(BM_TextWithPlaceholders);

void BM_TextPluralObject(benchmark::State& state) {
  text::english();
  // The count travels as a number beside its spelled-out word, so both parameter types are
  // exercised.
  const text::Params params{{"count", 3}, {"number", "three"}, {"name", "rat"}};
  for (auto _ : state) benchmark::DoNotOptimize(text::text("oubliette.wardens.courtKind", params));
}
BENCHMARK(BM_TextPluralObject);

void BM_TextMissingKey(benchmark::State& state) {
  text::english();
  for (auto _ : state) benchmark::DoNotOptimize(text::text("no.such.key.here"));
}
BENCHMARK(BM_TextMissingKey);

}  // namespace
