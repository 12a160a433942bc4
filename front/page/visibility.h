#pragma once
// The page being hidden and shown again (the player switched away, or the
// phone locked), and the page being left.
#include <cstdint>
#include <functional>

namespace page {

using VisibilityListenerId = int32_t;

// document.hidden
bool documentHidden();
// "visibilitychange", with whether the page is hidden now.
VisibilityListenerId addVisibilityListener(std::function<void(bool hidden)> listener);
// "pagehide"
VisibilityListenerId addPageHideListener(std::function<void()> listener);
// Removing an id that is gone already does nothing.
void removeVisibilityListener(VisibilityListenerId id);

}  // namespace page
