#pragma once
// Control of the simulated page's locale services, for native tests.
#include <map>
#include <string>

namespace page::sim {

// A fresh page prefers "en-US".
void setPreferredLanguage(std::string tag);
// The display names the page knows, by tag as asked (in any language).
void setLanguageNames(std::map<std::string, std::string> names);

}  // namespace page::sim
