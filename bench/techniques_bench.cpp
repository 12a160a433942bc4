// The cost of a sweep of Whirlwind over eight foes, of a five-card tarot
// reading, and of the passive blows' hooks on one blow in a battle of six,
// with speech and sounds set aside.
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

// Six combatants, each with Double Attack, Critical Hit and Sneak Attack:
// what their hooks cost on one blow.
void BM_PassiveHooksPerBlow(benchmark::State& state) {
  bench::Battle six(5);
  bench::givePassives(six);
  six.restore();  // foes of a billion hit points outlast every extra blow
  size_t hooks = 0;
  core::withSeed(7, [&] {
    for (auto _ : state) hooks = bench::blowHooks(six);
  });
  state.counters["hooks"] = static_cast<double>(hooks);
}
BENCHMARK(BM_PassiveHooksPerBlow)->Unit(benchmark::kMicrosecond);

}  // namespace
