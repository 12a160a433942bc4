#pragma once
// The page's locale services: its preferred language, display names of
// languages in its default language, and locale-aware comparison of texts.
#include <optional>
#include <string>
#include <string_view>

namespace page {

// The page's preferred language tag as written (navigator.language), or ""
// when the page has none.
std::string preferredLanguage();

// The display name of a language tag in the page's default language, or
// nothing when the page has no such service, the tag is not valid or the
// service knows no name for it.
std::optional<std::string> languageDisplayName(std::string_view tag);

// Negative, 0 or positive as a sorts before, with or after b in the page's
// default collation.
int compareText(std::string_view a, std::string_view b);

}  // namespace page
