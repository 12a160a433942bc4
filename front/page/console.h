#pragma once
// The page's console. Only diagnostics go here; players hear nothing of it.
#include <string_view>

namespace page {

void consoleLog(std::string_view line);
void consoleWarn(std::string_view line);
void consoleError(std::string_view line);

}  // namespace page
