#pragma once
// Control of the simulated page's locale services, for native tests.
#include <map>
#include <string>

namespace page::sim {

// A fresh page prefers "en-US", has a display-name service that knows no
// names, and compares texts by their bytes.
void setPreferredLanguage(std::string tag);
// The names the display-name service knows, by tag as asked.
void setLanguageNames(std::map<std::string, std::string> names);
// Whether the page can create a display-name service at all.
void setLanguageNamesAvailable(bool available);

}  // namespace page::sim
