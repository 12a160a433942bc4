/*
 * Keeps the window's blur listeners in a map by id and runs them when a blur is simulated, in the
 * order they were added, since ids only grow until a reset.
 */
#include "page/sim/blur.h"

#include <map>
#include <vector>

#include "page/blur.h"
#include "page/callbacks.h"
#include "page/sim/loop.h"

namespace page {
namespace {

struct Blur {
  BlurListenerId nextId = 1;
  std::map<BlurListenerId, std::function<void()>> listeners;
};

Blur& blur() {
  static Blur b;
  return b;
}

}  // namespace

BlurListenerId addWindowBlurListener(std::function<void()> listener) {
  BlurListenerId id = blur().nextId++;
  blur().listeners.emplace(id, std::move(listener));
  return id;
}

void removeWindowBlurListener(BlurListenerId id) { blur().listeners.erase(id); }

namespace sim {

void blurWindow() {
  std::vector<std::function<void()>> all;
  // Copied first, so a listener may add or remove listeners while the loop runs; one removed
  // meanwhile still hears this blur.
  for (auto& [id, fn] : blur().listeners) all.push_back(fn);
  for (auto& fn : all) runGuarded(fn);
}

int blurListenerCount() { return static_cast<int>(blur().listeners.size()); }

namespace detail {
void resetBlur() { blur() = Blur{}; }
}  // namespace detail

}  // namespace sim
}  // namespace page
