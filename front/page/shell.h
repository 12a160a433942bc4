#pragma once
// Functions the page offers a mobile shell on its window
// (window.<name>(value)): the shell calls one with a JSON value and takes
// its JSON answer at once.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace page {

using ShellFunction = std::function<std::string(const std::string& argumentJson)>;
void exposeShellFunction(std::string_view name, ShellFunction fn);

namespace sim {
// Calls the function as the shell would; nothing when there is none.
std::optional<std::string> callShellFunction(const std::string& name, const std::string& argumentJson);
}  // namespace sim

}  // namespace page
