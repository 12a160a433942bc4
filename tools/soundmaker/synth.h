#pragma once
// Renders one sound from its recipe: layers of tones, noise, struck
// partials and voices, each with its envelope, pitch sweep and filter,
// mixed, given a room tail, made loopable when asked, and normalised.
#include <nlohmann/json.hpp>

#include <cstdint>
#include <vector>

namespace soundmaker {

inline constexpr int32_t kRate = 44100;

// variant 1 is the recipe as written; later variants draw small changes of
// pitch, timing and noise from their own seed, so a sound's several waves
// differ the way several takes of one action do.
std::vector<float> renderRecipe(const nlohmann::json& recipe, int32_t variant);

// The largest jump between neighbouring samples, and the jump from the
// last sample back to the first (for loops).
float largestStep(const std::vector<float>& samples);
float wrapStep(const std::vector<float>& samples);

}  // namespace soundmaker
