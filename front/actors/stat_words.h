#pragma once
// The words that say how strong, bright, deft, inventive, quick and lucky
// an actor is: eight bands per stat, from above 4 down to 0.3 and below.
#include <string>
#include <string_view>

namespace actors {

// The stats a hero's stat report speaks, in its order.
inline constexpr std::string_view kSpokenStats[] = {"strength", "intelligence", "coordination",
                                                    "creativity", "speed",        "fortune"};

// The key of the word for a value of a stat of kSpokenStats
// ("actors.stats.strength.strong"); a value that is not a number falls in
// the lowest band.
std::string statWordKey(std::string_view stat, double value);

}  // namespace actors
