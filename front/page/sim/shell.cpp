/*
 * Keeps the shell functions under their names so that a test can call one with JSON text and get
 * its reply; a reset forgets them all.
 */
#include <map>
#include <string>
#include <utility>

#include "page/shell.h"
#include "page/sim/loop.h"

namespace page {
namespace {

std::map<std::string, ShellFunction, std::less<>>& functions() {
  static std::map<std::string, ShellFunction, std::less<>> f;
  return f;
}

}  // namespace

void exposeShellFunction(std::string_view name, ShellFunction fn) { functions()[std::string(name)] = std::move(fn); }

namespace sim {

// An unknown name gives nullopt and adds nothing, since the map is searched with find and not
// indexed.
std::optional<std::string> callShellFunction(const std::string& name, const std::string& argumentJson) {
  auto it = functions().find(name);
  if (it == functions().end()) return std::nullopt;
  return it->second(argumentJson);
}

namespace detail {
void resetShell() { functions().clear(); }
}  // namespace detail

}  // namespace sim
}  // namespace page
