/*
 * Stores boxes, window height, root font size and resize listeners as tests set them, and computes
 * no layout. Changing a value leaves the listeners silent; they run when resizePage is called.
 */
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "page/document.h"
#include "page/layout.h"
#include "page/sim/layout.h"
#include "page/sim/loop.h"

namespace page {
namespace {

struct Layout {
  // The transparent comparison lets elementBox search with a string_view without building a
  // string.
  std::map<std::string, Box, std::less<>> boxes;
  double innerHeight = 800;
  std::optional<double> fontSize = 16;
  std::map<ResizeListenerId, std::function<void()>> listeners;
  ResizeListenerId next = 1;
};

Layout& layout() {
  static Layout l;
  return l;
}

}  // namespace

std::optional<Box> elementBox(std::string_view id) {
  // The document decides whether there is a box at all: one set for an id that is not in the
  // document is not returned.
  if (!getElementById(id)) return std::nullopt;
  auto it = layout().boxes.find(id);
  return it == layout().boxes.end() ? Box{} : it->second;
}

double windowInnerHeight() { return layout().innerHeight; }
std::optional<double> rootFontSize() { return layout().fontSize; }

// The ids are ignored, so an observer hears every resizePage just as a window listener does.
ResizeListenerId observeResize(const std::vector<std::string>&, std::function<void()> listener) {
  return addWindowResizeListener(std::move(listener));
}

ResizeListenerId addWindowResizeListener(std::function<void()> listener) {
  ResizeListenerId id = layout().next++;
  layout().listeners.emplace(id, std::move(listener));
  return id;
}

void removeResizeListener(ResizeListenerId id) { layout().listeners.erase(id); }

namespace sim {

void setElementBox(const std::string& id, Box box) { layout().boxes[id] = box; }
void setWindowInnerHeight(double px) { layout().innerHeight = px; }
void setRootFontSize(std::optional<double> px) { layout().fontSize = px; }

void resizePage() {
  // Copied first so that listeners may add or remove listeners while they run. One removed during
  // the round is still called in it.
  std::vector<std::function<void()>> now;
  for (const auto& [id, fn] : layout().listeners) now.push_back(fn);
  for (auto& fn : now) fn();
}

namespace detail {
void resetLayout() { layout() = Layout{}; }
}  // namespace detail

}  // namespace sim
}  // namespace page
