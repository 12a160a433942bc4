#pragma once
// Values the game shows to page tests while the page runs with ?testing=1:
// window.__ambervaultTesting[name] in the page, a readable map natively.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace page {

void setTestingValue(std::string_view name, double value);
// The same for a text.
void setTestingText(std::string_view name, std::string_view text);
// An entry page tests can call: window.__ambervaultTesting[name](text) in
// the page, page::sim::runTestingAction natively.
void setTestingAction(std::string_view name, std::function<void(const std::string&)> action);

namespace sim {
std::optional<double> testingValue(const std::string& name);
std::optional<std::string> testingText(const std::string& name);
// Runs the action of that name; false when there is none.
bool runTestingAction(const std::string& name, const std::string& arg);
}

}  // namespace page
