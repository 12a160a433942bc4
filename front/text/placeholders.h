#pragma once
// Placeholders "{name}" and "{name:modifier:...}" filled from parameters,
// and the modifiers: "ordinal", "a" (indefinite article), "plural"
// (counted by the parameter count), "@other" (inflected to the gender of
// parameter other) and any other name (inflected to that form).
#include <optional>
#include <string>
#include <string_view>

#include "text/params.h"

namespace text {

struct Placeholder {
  size_t begin = 0;  // of "{"
  size_t end = 0;    // one past "}"
  std::string_view name;
  std::string_view modifiers;  // after the first ":", empty when none
};

// The placeholder that starts at s[at] == '{', or nothing when the braces
// hold anything but a name of ASCII letters, digits and underscores and
// modifiers of those, "@" and ".".
std::optional<Placeholder> placeholderAt(std::string_view s, size_t at);

// One scan from left to right: filled text is never scanned again, and a
// placeholder without its parameter stays as written.
std::string fillPlaceholders(std::string_view tmpl, const Params& params);

std::string applyModifier(const std::string& value, std::string_view modifier, const Params& params);
// "an orc", "a Goblin"; an empty value or one starting with a digit is
// left alone. Only the first letter decides ("an unicorn", "a hour").
std::string withArticle(std::string_view value);
// The English article alone, whatever the current language: "an" before a
// vowel, "a" otherwise, "" for an empty word or one starting with a digit.
std::string englishArticle(std::string_view word);
// The plural for that count (none: the plural); the value itself for a
// count whose category is "one".
std::string pluralize(std::string_view value, std::optional<double> count);

}  // namespace text
