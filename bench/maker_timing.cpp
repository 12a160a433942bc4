// Times a weapon recipe, twenty random rolls and the verdicts of thirty
// items for four heroes, built natively and for the page (run under node),
// so that both can be set side by side.
#include <cstdio>

#include "maker_work.h"
#include "timing.h"

using bench::msSince;

int main() {
  bench::MakerWork w = bench::setUpMakerWork();
  const int runs = 200;
  size_t made = 0;

  auto start = bench::now();
  for (int r = 0; r < runs; ++r) made += bench::weaponRecipe(r + 1)->body.size();
  double recipeUs = msSince(start) / runs * 1000;

  start = bench::now();
  for (int r = 0; r < runs; ++r) made += bench::twentyRolls(r + 1);
  double rollsMs = msSince(start) / runs;

  start = bench::now();
  for (int r = 0; r < runs; ++r) items::labelWithVerdicts(w.menu, w.player->hero);
  double verdictsMs = msSince(start) / runs;

  std::printf("{\"weaponRecipeUs\": %.3f, \"twentyRollsMs\": %.4f, \"verdictsMs\": %.4f, \"made\": %zu}\n", recipeUs,
              rollsMs, verdictsMs, made);
  return 0;
}
