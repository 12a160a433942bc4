// Times a new campaign's 25 floors, alone and furnished, the longest
// search on floor 24 and a 25 by 25 blueprint; built natively and for the page (run under node), so
// that the report can show both side by side.
#include <cstdio>

#include "dungeon/blueprint_reader.h"
#include "dungeon/path_finder.h"
#include "floors_work.h"
#include "furnish_work.h"
#include "timing.h"

using bench::msSince;

int main() {
  constexpr int kCampaigns = 40;
  size_t rooms = 0;
  bench::campaignFloors(0);  // warm
  auto start = bench::now();
  for (int i = 1; i <= kCampaigns; ++i)
    for (const auto& f : bench::campaignFloors(i)) rooms += f->rooms.size();
  double campaignMs = msSince(start) / kCampaigns;

  bench::setUpFurnishing();
  size_t chests = bench::furnishedCampaign(0);  // warm
  start = bench::now();
  for (int i = 1; i <= kCampaigns; ++i) chests += bench::furnishedCampaign(i);
  double furnishedMs = msSince(start) / kCampaigns;

  bench::LongPath lp = bench::longestPath(3);
  dungeon::PathFinder finder(lp.floor->walkmap);
  constexpr int kSearches = 200;
  start = bench::now();
  for (int i = 0; i < kSearches; ++i) finder.findPath(lp.from, lp.to);
  double pathMs = msSince(start) / kSearches;

  const std::string json = bench::twentyFiveBlueprint();
  constexpr int kParses = 200;
  start = bench::now();
  for (int i = 0; i < kParses; ++i) rooms += dungeon::readBlueprint(json, "bench").rooms.size();
  double parseMs = msSince(start) / kParses;

  std::printf(
      "{\"campaignMs\": %.4f, \"furnishedMs\": %.4f, \"chests\": %u, \"pathMs\": %.4f, \"pathTiles\": %u, "
      "\"parseMs\": %.4f, \"rooms\": %u}\n",
      campaignMs, furnishedMs, static_cast<unsigned>(chests), pathMs, static_cast<unsigned>(finder.path.size()),
      parseMs, static_cast<unsigned>(rooms));
  return 0;
}
