#pragma once
// How the page is laid out, as the picture's fitting needs it: an
// element's box, the window's height, the root font size, and notices when
// elements or the window change size.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace page {

struct Box {
  double left = 0, top = 0, width = 0, height = 0;  // CSS pixels, from the viewport
};

// The element's bounding box; nothing when there is no such element.
std::optional<Box> elementBox(std::string_view id);
// window.innerHeight
double windowInnerHeight();
// The root element's computed font size in pixels; nothing when it cannot
// be read.
std::optional<double> rootFontSize();

using ResizeListenerId = int32_t;
// Runs the listener whenever one of the elements (by id) changes size.
ResizeListenerId observeResize(const std::vector<std::string>& ids, std::function<void()> listener);
// Runs it whenever the window changes size.
ResizeListenerId addWindowResizeListener(std::function<void()> listener);
// Removing an id that is gone already does nothing.
void removeResizeListener(ResizeListenerId id);

}  // namespace page
