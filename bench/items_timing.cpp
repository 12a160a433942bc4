// Times naming a hundred items, combining two hundred and describing a
// weapon, built natively and for the page (run under node), so that the
// report shows both side by side.
#include <cstdio>

#include "items_work.h"
#include "timing.h"

using bench::msSince;

int main() {
  bench::ItemsWork w = bench::setUpItemsWork();
  const int runs = 200;
  size_t said = 0;

  auto start = bench::now();
  for (int r = 0; r < runs; ++r)
    for (const auto& i : w.hundred) said += i->name().size();
  double namingMs = msSince(start) / runs;

  double combineMs = 0;
  for (int r = 0; r < runs; ++r) {
    items::ItemList list = bench::copiesOf(w.twoHundred);
    start = bench::now();
    items::combineLikeItems(list);
    combineMs += msSince(start);
    said += list.size();
  }
  combineMs /= runs;

  start = bench::now();
  for (int r = 0; r < runs; ++r) said += w.sword->describe().size();
  double describeMs = msSince(start) / runs;

  std::printf("{\"namingMs\": %.4f, \"combineMs\": %.4f, \"describeMs\": %.4f, \"said\": %zu}\n", namingMs, combineMs,
              describeMs, said);
  return 0;
}
