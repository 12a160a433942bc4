/*
 * Checks the curve helpers on their own: interpolation between points, the voice-over shaping
 * table and the mapping from preset names to variables.
 */
#include "audio/curves.h"

#include <gtest/gtest.h>

#include <cmath>

#include "audio/sound_bank.h"

namespace {

const std::vector<audio::CurvePoint>& sizePitch() {
  return audio::soundBank().rpcs.at("SizePitch").curves.at(0).points;
}

TEST(InterpolateCurve, SizePitchTableIncludingTheVerticalPairAtFive) {
  struct Case {
    double x, cents;
  } cases[] = {
      {-1, 866.666687},      // below the first point: no clamping of the input, the first y
      {0, 866.666687},       {1.3, 16.666668}, {5, -516.666626},  // the vertical pair is reached only past 5
      {5.0001, -1200},       {6, -1200},       {1, 212.820518},
  };
  // At x = 1 the line from (0, 866.67) to (1.3, 16.67) falls by 653.85 per unit, which gives
  // 212.82. Past the last point its y holds.
  for (const auto& c : cases) EXPECT_NEAR(audio::interpolateCurve(sizePitch(), c.x), c.cents, 1e-4) << "x " << c.x;
}

TEST(InterpolateCurve, EmptyAndSinglePointCurves) {
  EXPECT_EQ(audio::interpolateCurve({}, 3), 0);
  EXPECT_EQ(audio::interpolateCurve({{2, 7}}, 1), 7);
  EXPECT_EQ(audio::interpolateCurve({{2, 7}}, 9), 7);
}

TEST(VoiceOverCurve, BoostsSmallSignalsAndStaysBelowFullScale) {
  auto curve = audio::voiceOverCurve();
  // The odd length puts a sample exactly at zero input, index 2048. Index i stands for the input i
  // / 2048 - 1, so 2560 is 0.25 and comes out doubled, as 0.5.
  ASSERT_EQ(curve.size(), 4097u);
  EXPECT_NEAR(curve[0], -0.998316, 1e-6);
  EXPECT_EQ(curve[2048], 0);
  EXPECT_NEAR(curve[2560], 0.5, 1e-6);
  EXPECT_NEAR(curve[2816], 0.75, 1e-6);
  EXPECT_NEAR(curve[4096], 0.998316, 1e-6);
  for (size_t i = 1; i < curve.size(); ++i) ASSERT_GT(curve[i], curve[i - 1]) << i;
}

TEST(CurveVariables, MapsPresetsAndSkipsTheReverbPreset) {
  EXPECT_EQ(audio::curveVariable("Volume2"), "Volume");
  EXPECT_EQ(audio::curveVariable("Door Pitch"), "Pitch");
  // The global preset keeps a variable of its own and is not folded into "Volume".
  EXPECT_EQ(audio::curveVariable("Global Volume"), "GlobalVolume");
  EXPECT_EQ(audio::curveVariable("Microsoft Reverb"), std::nullopt);
}

}  // namespace
