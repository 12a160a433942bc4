#pragma once
// The page's window losing the keyboard focus (the player switched to
// another window): keys held then never report their release.
#include <cstdint>
#include <functional>

namespace page {

using BlurListenerId = int32_t;

BlurListenerId addWindowBlurListener(std::function<void()> listener);
// Removing an id that is gone already does nothing.
void removeWindowBlurListener(BlurListenerId id);

}  // namespace page
