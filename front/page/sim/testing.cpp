#include <map>

#include "page/sim/loop.h"
#include "page/testing.h"

namespace page {
namespace {
std::map<std::string, double, std::less<>>& values() {
  static std::map<std::string, double, std::less<>> v;
  return v;
}
}  // namespace

void setTestingValue(std::string_view name, double value) { values()[std::string(name)] = value; }

namespace sim {
std::optional<double> testingValue(const std::string& name) {
  auto it = values().find(name);
  if (it == values().end()) return std::nullopt;
  return it->second;
}
}  // namespace sim

}  // namespace page

namespace page::sim::detail {
void resetTesting() { values().clear(); }
}  // namespace page::sim::detail
