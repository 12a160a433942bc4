#pragma once
// The room tail shared by cue sounds and music: four parallel damped combs
// into two all-passes (a Schroeder reverberator).
#include <vector>

namespace soundmaker {

// The wet signal of s. Each comb is (base + offset) * scale seconds long;
// damp is the low-pass in the comb feedback (0 none, towards 1 dark) and
// feedback its gain.
std::vector<double> roomTail(const std::vector<double>& s, double scale, double offset, double damp, double feedback);

}  // namespace soundmaker
