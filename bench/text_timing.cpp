// Times reading the string table and a million filled lookups; built
// natively and for the page (run under node), so the report can show both.
#include <chrono>

#include "timing.h"
#include <cstdio>
#include <string>

#include "text/table_loader.h"
#include "text/text.h"

using bench::msSince;

// Measures the first table read, five further loads and a million lookups in turn, then prints the
// figures as one line of JSON. The first read has to come before any lookup, or its cost would
// already have been paid.
int main() {
  auto start = std::chrono::steady_clock::now();
  const text::Language& en = text::english();  // the start-up read
  double firstLoadMs = msSince(start);
  double bestLoadMs = firstLoadMs;
  for (int i = 0; i < 5; ++i) {
    auto again = std::chrono::steady_clock::now();
    text::Language copy = text::loadEnglishTable();
    // Taken while the copy is still alive, so freeing the table is not counted.
    double ms = msSince(again);
    if (ms < bestLoadMs) bestLoadMs = ms;
  }

  const text::Params params[] = {
      {{"error", "network"}},
      {{"name", "Ann"}},
      {{"count", 3}, {"number", "three"}, {"name", "rat"}},
      {{"floor", 3}},
      {{"name", "Grak"}, {"race", "orc"}},
  };
  // Paired with params by index: the third key gets count, number and name.
  const char* keys[] = {"speech.status.synthFailed", "velmound.queensRingWorn", "oubliette.wardens.courtKind",
                        "velmound.fellTitle", "magic.changedInto"};
  const int n = 1000000;
  size_t chars = 0;
  start = std::chrono::steady_clock::now();
  // The summed lengths are printed below, so the lookups' results are used.
  for (int i = 0; i < n; ++i) chars += text::text(keys[i % 5], params[i % 5]).size();
  double lookupMs = msSince(start);

  // For example, 250 ms over 1,000,000 lookups gives 4,000,000 per second and 250 ns each.
  std::printf("{\"families\": %u, \"firstLoadMs\": %.3f, \"loadMs\": %.3f, \"lookups\": %d, \"lookupMs\": %.3f, "
              "\"lookupsPerSecond\": %.0f, \"nsPerLookup\": %.1f, \"chars\": %lu}\n",
              static_cast<unsigned>(en.table.size()), firstLoadMs, bestLoadMs, n, lookupMs, n / (lookupMs / 1000),
              lookupMs * 1e6 / n, static_cast<unsigned long>(chars));
  return 0;
}
