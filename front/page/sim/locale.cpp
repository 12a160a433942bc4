// The simulated page has no locale data of its own: the game's built-in
// English rules cover every test, names compare byte by byte, and display
// names are unknown (callers fall back to the tag).
#include "page/locale.h"

namespace page {

std::optional<std::string> pluralCategory(std::string_view, double, bool) { return std::nullopt; }

int compareText(std::string_view a, std::string_view b) { return a.compare(b); }

std::optional<std::string> languageDisplayName(std::string_view, std::string_view) { return std::nullopt; }

}  // namespace page
