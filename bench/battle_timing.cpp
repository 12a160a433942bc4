// Times the spells and techniques that work on a whole group of foes, and a
// heal of a whole body; built natively and for the page (run under node),
// so that the report can show both side by side.
#include <cstdio>

#include "battle_work.h"
#include "core/random.h"
#include "magic/damage_spell.h"
#include "magic/utility_spells.h"
#include "timing.h"

namespace {

// The mean time of one call, after one call to warm up; -1 when a call did
// not do its work, so that no figure of a refused cast is reported.
template <typename Work>
double meanMs(bench::Battle& b, Work work, int runs) {
  bool done = work(b);
  auto start = bench::now();
  for (int i = 0; i < runs; ++i) done = work(b) && done;
  double ms = bench::msSince(start) / runs;
  return done ? ms : -1;
}

}  // namespace

int main() {
  double blizzard = 0, lightning = 0, heal = 0, whirlwind = 0, reading = 0;
  core::withSeed(3, [&] {
    bench::Battle six(6);
    blizzard = meanMs(six, bench::castOnGroup<magic::MagicBlizzard>, 2000);
    lightning = meanMs(six, bench::castOnGroup<magic::MagicLightning>, 500);
    heal = meanMs(six, bench::healSelf, 2000);
  });
  core::withSeed(5, [&] {
    bench::Battle eight(8);
    bench::arm(*eight.hero);
    whirlwind = meanMs(eight, bench::sweep, 500);
  });
  core::withSeed(5, [&] {
    bench::Battle two(2);
    bench::giveSkill(*two.hero, SkillType::Clairvoyance, 5);
    // Bosses, whom no card claims outright, so every reading runs to its fifth card.
    for (const auto& f : two.foes) f->challenge = ChallengeType::Boss;
    reading = meanMs(two, bench::reading, 500);
  });
  std::printf(
      "{\"blizzardMs\": %.5f, \"lightningMs\": %.5f, \"healMs\": %.5f, \"whirlwindMs\": %.5f, \"readingMs\": %.5f}\n",
      blizzard, lightning, heal, whirlwind, reading);
  core::resetGlobals();
  return 0;
}
