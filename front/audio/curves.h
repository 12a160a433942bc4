#pragma once
// Curve evaluation and the fixed tables the cue engine's formulas use.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "audio/sound_bank.h"

namespace audio {

// Piecewise linear through the points (ascending x): the first y at or
// below the first x, the last y beyond the last; a vertical pair is reached
// only past its x. No points: 0.
double interpolateCurve(const std::vector<CurvePoint>& points, double x);

// The fixed map from curve preset to the variable that drives it; a preset
// missing from it ("Microsoft Reverb") is skipped.
struct CurveVariable {
  std::string_view preset;
  std::string_view variable;
};
inline constexpr CurveVariable CURVE_VARIABLES[] = {
    {"Volume", "Volume"},        {"Volume2", "Volume"},      {"Pitch", "Pitch"},
    {"Door Pitch", "Pitch"},     {"SizePitch", "SizePitch"}, {"Global Volume", "GlobalVolume"},
    {"RoomReverb", "RoomReverb"},
};

// The variable that drives a curve preset, or nothing.
std::optional<std::string> curveVariable(std::string_view preset);

// The points used for the master volume when the bank lacks "Global Volume".
std::vector<CurvePoint> defaultGlobalVolumePoints();

// The VoiceOver boost: 4097 samples over -1..1 that double small signals
// and bend softly toward full scale above three quarters of it.
std::vector<float> voiceOverCurve();

// Decibel helpers: 10^(hundredths / 2000) and 2^(cents / 1200).
double gainFromHundredths(double hundredthsOfDb);
double rateFromCents(double cents);

}  // namespace audio
