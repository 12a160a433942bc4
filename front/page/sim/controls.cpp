/*
 * Keeps check box states, the focused control and the listeners in tables keyed by name or number,
 * apart from the document tree. Removing or hiding an element is merely recorded here: the tree
 * stays as it was, so getElementById still finds the element afterwards. The page's calls fill
 * these tables, and the sim functions read them back or act as the player by firing listeners.
 */
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "page/controls.h"
#include "page/document.h"
#include "page/sim/controls.h"
#include "page/sim/loop.h"

namespace page {
namespace {

struct Listener {
  std::string id;
  ControlEvent event;
  std::function<void()> fn;
};

struct Controls {
  std::map<std::string, bool, std::less<>> checked;
  std::map<ControlListenerId, Listener> listeners;
  ControlListenerId next = 1;
  std::optional<std::string> focused;
  std::set<std::string, std::less<>> removed;
  std::set<std::string, std::less<>> hiddenAround;
};

Controls& controls() {
  static Controls c;
  return c;
}

// Copies the matching functions before running the first, so listeners may add or remove others
// without upsetting the walk. One removed by an earlier listener in the same round still runs. Ids
// grow, so map order is the order added.
void fire(std::string_view id, ControlEvent event) {
  std::vector<std::function<void()>> now;
  for (const auto& [n, l] : controls().listeners)
    if (l.id == id && l.event == event) now.push_back(l.fn);
  for (auto& fn : now) fn();
}

}  // namespace

bool controlChecked(std::string_view id) {
  auto it = controls().checked.find(id);
  return it != controls().checked.end() && it->second;
}

// Does not look for the element, so a state can be set for an id the document lacks.
void setControlChecked(std::string_view id, bool on) { controls().checked[std::string(id)] = on; }

ControlListenerId addControlListener(std::string_view id, ControlEvent event, std::function<void()> listener) {
  // 0 means nothing was added; real ids start at 1.
  if (!getElementById(id)) return 0;
  ControlListenerId n = controls().next++;
  controls().listeners.emplace(n, Listener{std::string(id), event, std::move(listener)});
  return n;
}

void removeControlListener(ControlListenerId id) { controls().listeners.erase(id); }

void focusControl(std::string_view id) {
  if (getElementById(id)) controls().focused = std::string(id);
}

void blurControl(std::string_view id) {
  // A control that does not hold the focus leaves it where it is.
  if (controls().focused == id) controls().focused.reset();
}

void removeFromPage(std::string_view id) {
  if (getElementById(id)) controls().removed.insert(std::string(id));
}

void removeEnclosing(std::string_view id, std::string_view className) {
  if (getElementById(id)) controls().removed.insert(std::string(id) + "<." + std::string(className));
}

void setEnclosingHidden(std::string_view id, std::string_view className, bool hidden) {
  if (!getElementById(id)) return;
  std::string what = std::string(id) + "<." + std::string(className);
  if (hidden) {
    controls().hiddenAround.insert(what);
  } else {
    controls().hiddenAround.erase(what);
  }
}

namespace sim {

void clickControl(std::string_view id) { fire(id, ControlEvent::Click); }

void changeControl(std::string_view id, bool checked) {
  setControlChecked(id, checked);
  fire(id, ControlEvent::Change);
}

std::optional<std::string> focusedControl() { return controls().focused; }
bool removedFromPage(std::string_view what) { return controls().removed.count(what) != 0; }
bool enclosingHidden(std::string_view what) { return controls().hiddenAround.count(what) != 0; }
int controlListenerCount() { return static_cast<int>(controls().listeners.size()); }

namespace detail {
void resetControls() { controls() = Controls{}; }
}  // namespace detail

}  // namespace sim
}  // namespace page
