/*
 * Evaluates the curves that drive cues and converts their units to gain and rate factors, keeping
 * no state between calls.
 */
#include "audio/curves.h"

#include <cmath>

namespace audio {

// Between (0, -2500) and (100, 600), an x of 50 gives -950.
double interpolateCurve(const std::vector<CurvePoint>& points, double x) {
  if (points.empty()) return 0;
  if (x <= points.front().x) return points.front().y;
  for (size_t i = 0; i + 1 < points.size(); ++i) {
    const CurvePoint& a = points[i];
    const CurvePoint& b = points[i + 1];
    if (x <= b.x) {
      if (b.x == a.x) return b.y;
      return a.y + (x - a.x) / (b.x - a.x) * (b.y - a.y);
    }
  }
  return points.back().y;
}

std::optional<std::string> curveVariable(std::string_view preset) {
  for (const auto& entry : CURVE_VARIABLES)
    if (entry.preset == preset) return std::string(entry.variable);
  return std::nullopt;
}

std::vector<CurvePoint> defaultGlobalVolumePoints() { return {{0, -2500}, {100, 600}}; }

std::vector<float> voiceOverCurve() {
  std::vector<float> curve(4097);
  for (int32_t e = 0; e <= 4096; ++e) {
    double t = 2.0 * e / 4096.0 - 1.0;
    double s = 2.0 * std::fabs(t);
    double sign = t < 0 ? -1.0 : (t > 0 ? 1.0 : 0.0);
    // The two pieces meet at s = 0.75 with equal value and slope, so the bend makes no kink. At
    // full scale s is 2 and the result about 0.998.
    double out = s <= 0.75 ? sign * s : sign * (1.0 - 0.25 * std::exp(-4.0 * (s - 0.75)));
    curve[static_cast<size_t>(e)] = static_cast<float>(out);
  }
  return curve;
}

double gainFromHundredths(double hundredthsOfDb) { return std::pow(10.0, hundredthsOfDb / 2000.0); }
double rateFromCents(double cents) { return std::pow(2.0, cents / 1200.0); }

}  // namespace audio
