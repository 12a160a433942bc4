/*
 * Holds the hidden flag and two maps of listeners, one for changes of visibility and one for
 * leaving the page, and runs them when a test asks.
 */
#include <map>
#include <utility>
#include <vector>

#include "page/sim/loop.h"
#include "page/sim/visibility.h"
#include "page/visibility.h"

namespace page {
namespace {

struct Visibility {
  bool hidden = false;
  std::map<VisibilityListenerId, std::function<void(bool)>> changes;
  std::map<VisibilityListenerId, std::function<void()>> leaving;
  // Both maps draw ids from this one counter, so an id is in one map at most and removal can
  // simply try both.
  VisibilityListenerId next = 1;
};

Visibility& state() {
  static Visibility v;
  return v;
}

}  // namespace

bool documentHidden() { return state().hidden; }

VisibilityListenerId addVisibilityListener(std::function<void(bool hidden)> listener) {
  VisibilityListenerId id = state().next++;
  state().changes.emplace(id, std::move(listener));
  return id;
}

VisibilityListenerId addPageHideListener(std::function<void()> listener) {
  VisibilityListenerId id = state().next++;
  state().leaving.emplace(id, std::move(listener));
  return id;
}

void removeVisibilityListener(VisibilityListenerId id) {
  state().changes.erase(id);
  state().leaving.erase(id);
}

namespace sim {

void setPageHidden(bool hidden) {
  // Set before the listeners run, so that documentHidden() agrees with the argument they get.
  state().hidden = hidden;
  // Calls go through a copy, so a listener may add or remove listeners without disturbing the
  // loop.
  std::vector<std::function<void(bool)>> now;
  for (const auto& [id, fn] : state().changes) now.push_back(fn);
  for (auto& fn : now) fn(hidden);
}

void hidePage() {
  std::vector<std::function<void()>> now;
  for (const auto& [id, fn] : state().leaving) now.push_back(fn);
  for (auto& fn : now) fn();
}

namespace detail {
void resetVisibility() { state() = Visibility{}; }
}  // namespace detail

}  // namespace sim
}  // namespace page
