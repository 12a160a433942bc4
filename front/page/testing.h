#pragma once
// Values the game shows to page tests while the page runs with ?testing=1:
// window.__ambervaultTesting[name] in the page, a readable map natively.
#include <optional>
#include <string>
#include <string_view>

namespace page {

void setTestingValue(std::string_view name, double value);

namespace sim {
std::optional<double> testingValue(const std::string& name);
}

}  // namespace page
