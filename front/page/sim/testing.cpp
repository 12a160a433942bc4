/*
 * Keeps numbers, texts and actions in three separate maps that the game fills and tests read by
 * name. The same name may stand in more than one of them, setting it again replaces the earlier
 * entry of that kind, and a reset empties all three.
 */
#include <map>

#include "page/sim/loop.h"
#include "page/testing.h"

namespace page {
namespace {
std::map<std::string, double, std::less<>>& values() {
  static std::map<std::string, double, std::less<>> v;
  return v;
}
std::map<std::string, std::string, std::less<>>& texts() {
  static std::map<std::string, std::string, std::less<>> t;
  return t;
}
std::map<std::string, std::function<void(const std::string&)>, std::less<>>& actions() {
  static std::map<std::string, std::function<void(const std::string&)>, std::less<>> a;
  return a;
}
}  // namespace

void setTestingAction(std::string_view name, std::function<void(const std::string&)> action) {
  actions()[std::string(name)] = std::move(action);
}

void setTestingValue(std::string_view name, double value) { values()[std::string(name)] = value; }
void setTestingText(std::string_view name, std::string_view text) { texts()[std::string(name)] = std::string(text); }

namespace sim {
bool runTestingAction(const std::string& name, const std::string& arg) {
  auto it = actions().find(name);
  if (it == actions().end()) return false;
  // Runs from a copy, because the action may set a new action under its own name and so replace
  // the stored function while it is still running.
  auto action = it->second;
  action(arg);
  return true;
}
// Nullopt means the name was never set since the reset; a text set to nothing comes back as an
// empty string.
std::optional<std::string> testingText(const std::string& name) {
  auto it = texts().find(name);
  if (it == texts().end()) return std::nullopt;
  return it->second;
}
std::optional<double> testingValue(const std::string& name) {
  auto it = values().find(name);
  if (it == values().end()) return std::nullopt;
  return it->second;
}
}  // namespace sim

}  // namespace page

namespace page::sim::detail {
void resetTesting() {
  values().clear();
  texts().clear();
  actions().clear();
}
}  // namespace page::sim::detail
