#pragma once
// Plural categories by locale. English's CLDR rules are built in, so both
// builds agree; other locales ask the page, and fall back to English's.
#include <string>
#include <string_view>

namespace text {

// "one" for exactly 1 in English, "other" for everything else, 0 and NaN
// included.
std::string cardinalCategory(std::string_view locale, double n);
// English: "one" for 1, 21, 101 (not 11), "two" for 2, 22 (not 12), "few"
// for 3, 23 (not 13), "other" for the rest.
std::string ordinalCategory(std::string_view locale, double n);

}  // namespace text
