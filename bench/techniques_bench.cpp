// The cost of a sweep of Whirlwind over eight foes and of a five-card
// tarot reading, with speech and sounds set aside.
#include <benchmark/benchmark.h>

#include "battle_work.h"
#include "core/random.h"

namespace {

void BM_WhirlwindOnEightFoes(benchmark::State& state) {
  bench::Battle eight(8);
  bench::arm(*eight.hero);
  double made = 0;
  core::withSeed(5, [&] {
    for (auto _ : state) made += bench::sweep(eight) ? 1 : 0;
  });
  state.counters["made"] = made / static_cast<double>(state.iterations());
}
BENCHMARK(BM_WhirlwindOnEightFoes)->Unit(benchmark::kMicrosecond);

void BM_FiveCardReading(benchmark::State& state) {
  bench::Battle two(2);
  bench::giveSkill(*two.hero, SkillType::Clairvoyance, 5);
  // Bosses, whom no card claims outright, so every reading runs to its fifth card.
  for (const auto& f : two.foes) f->challenge = ChallengeType::Boss;
  double made = 0, lines = 0;
  core::withSeed(5, [&] {
    for (auto _ : state) {
      made += bench::reading(two) ? 1 : 0;
      lines += two.linesSpoken;
    }
  });
  state.counters["made"] = made / static_cast<double>(state.iterations());
  // The lines a reading speaks: five cards, each with what it did.
  state.counters["lines"] = lines / static_cast<double>(state.iterations());
}
BENCHMARK(BM_FiveCardReading)->Unit(benchmark::kMicrosecond);

}  // namespace
