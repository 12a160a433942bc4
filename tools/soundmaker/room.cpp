/*
 * Turns a dry signal into its reverberation: the combs each read the dry input and add a quarter
 * of their output to one buffer, which the all-passes then rework in place, one after the other.
 */
#include "room.h"

#include <cstddef>

#include "synth.h"

namespace soundmaker {

std::vector<double> roomTail(const std::vector<double>& s, double scale, double offset, double damp, double feedback) {
  const double combs[] = {0.0297, 0.0371, 0.0411, 0.0437};
  const double passes[] = {0.005, 0.0017};
  // As long as the input, so ringing past its end is lost unless the caller pads s.
  std::vector<double> wet(s.size(), 0);
  for (double d : combs) {
    auto len = static_cast<size_t>((d + offset) * scale * kRate);
    std::vector<double> buf(len, 0);
    double low = 0;
    for (size_t i = 0, p = 0; i < s.size(); ++i, p = (p + 1) % len) {
      double y = buf[p];
      low = y * (1 - damp) + low * damp;
      buf[p] = s[i] + low * feedback;
      wet[i] += y * 0.25;
    }
  }
  for (double d : passes) {
    auto len = static_cast<size_t>(d * kRate);
    std::vector<double> buf(len, 0);
    for (size_t i = 0, p = 0; i < wet.size(); ++i, p = (p + 1) % len) {
      double y = buf[p];
      double x = wet[i] + y * 0.5;
      buf[p] = x;
      wet[i] = y - x * 0.5;
    }
  }
  return wet;
}

}  // namespace soundmaker
