#pragma once
// The page's locale services: plural categories, locale-aware comparison
// and language display names. The game carries English's rules itself (the
// same in both builds); these serve the languages it does not carry.
#include <optional>
#include <string>
#include <string_view>

namespace page {

// The CLDR plural category ("zero", "one", "two", "few", "many" or
// "other") of n in the locale, cardinal or ordinal; nothing when the page
// knows no rules for that locale.
std::optional<std::string> pluralCategory(std::string_view locale, double n, bool ordinal);

// Negative, zero or positive as a sorts before, with or after b for a
// reader of the page's language.
int compareText(std::string_view a, std::string_view b);

// The name of the language of tag, written in the language of inLocale
// ("en-GB" in "en": "British English"); nothing when the page cannot say.
std::optional<std::string> languageDisplayName(std::string_view tag, std::string_view inLocale);

// Units of a relative time.
enum class TimeUnit { Minute, Hour, Day };

// value units from now in the locale's words, numbering "auto" (so -1 day
// may read "yesterday"), as Intl.RelativeTimeFormat gives it; English when
// the page cannot say for that locale.
std::string relativeTime(std::string_view locale, double value, TimeUnit unit);

// The local date of the instant (milliseconds since 1970 UTC) in the
// locale's long date style ("March 1, 2024"); English when the page cannot
// say for that locale.
std::string longDate(std::string_view locale, double epochMs);

// The page's preferred language tag as written (navigator.language), or ""
// when the page has none.
std::string preferredLanguage();

}  // namespace page
