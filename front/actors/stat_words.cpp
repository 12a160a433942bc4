/*
 * Turns a stat's value into a text key: the value picks one of eight bands, and the band is the
 * index into that stat's row of words. The same limits serve each stat, so every row must run from
 * strongest to weakest.
 */
#include "actors/stat_words.h"

#include <array>

namespace actors {

namespace {

using Words = std::array<const char*, 8>;

const Words& wordsOf(std::string_view stat) {
  static const Words strength{"incrediblyStrong", "veryStrong", "strong", "muscular",
                              "average",          "weak",       "frail",  "pathetic"};
  static const Words intelligence{"genius", "gifted", "bright", "smart", "average", "dull", "stupid", "moronic"};
  static const Words coordination{"faultless", "exact", "true", "accurate", "average", "uncoordinated", "clumsy",
                                  "lumbering"};
  static const Words creativity{"visionary", "inspired",   "inventive",      "clever",
                                "average",   "untalented", "unimaginative", "drone"};
  static const Words speed{"electric", "fleet", "swift", "agile", "average", "slow", "tardy", "plodding"};
  static const Words fortune{"oneInAMillion", "favored",  "fortunate",    "lucky",
                             "undetermined",  "unlucky", "veryUnlucky", "doomed"};
  if (stat == "strength") return strength;
  if (stat == "intelligence") return intelligence;
  if (stat == "coordination") return coordination;
  if (stat == "creativity") return creativity;
  if (stat == "speed") return speed;
  // Fortune is also the fallback: a name not matched above gets these words, while the key still
  // carries the name given.
  return fortune;
}

}  // namespace

std::string statWordKey(std::string_view stat, double value) {
  // Limits fall and the comparison is strict, so the first one passed wins: 1.5 passes 1 and gives
  // band 3, while exactly 1 passes only 0.8 and gives band 4, "average".
  static const double kAbove[] = {4, 3, 2, 1, 0.8, 0.5, 0.3};
  size_t band = 7;
  for (size_t i = 0; i < 7; ++i)
    if (value > kAbove[i]) {
      band = i;
      break;
    }
  return "actors.stats." + std::string(stat) + "." + wordsOf(stat)[band];
}

}  // namespace actors
