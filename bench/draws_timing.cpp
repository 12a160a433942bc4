// Times 10^7 seeded draws; built natively and for the page (run under node),
// so that the report can show the ratio of the two.
#include <chrono>
#include <cstdio>

#include "timing.h"

#include "core/random.h"

int main() {
  const int n = 10000000;
  double sum = 0;
  auto start = std::chrono::steady_clock::now();
  core::withSeed(42, [&] {
    for (int i = 0; i < n; ++i) sum += core::nextRandom();
  });
  double ms = bench::msSince(start);
  std::printf("{\"draws\": %d, \"ms\": %.3f, \"checksum\": %.6f}\n", n, ms, sum);
  return 0;
}
