/*
 * Appends every line the page logs, with its level as a word, to one list handed out by reference,
 * so a caller holding it sees later lines too, until resetConsole empties it.
 */
#include "page/console.h"
#include "page/sim/loop.h"
#include "page/sim/sim.h"

namespace page {
namespace {
std::vector<sim::ConsoleLine>& lines() {
  static std::vector<sim::ConsoleLine> l;
  return l;
}
}  // namespace

void consoleLog(std::string_view line) { lines().push_back({"log", std::string(line)}); }
void consoleWarn(std::string_view line) { lines().push_back({"warn", std::string(line)}); }
void consoleError(std::string_view line) { lines().push_back({"error", std::string(line)}); }

namespace sim {
const std::vector<ConsoleLine>& consoleLines() { return lines(); }
namespace detail {
void resetConsole() { lines().clear(); }
}  // namespace detail
}  // namespace sim

}  // namespace page
