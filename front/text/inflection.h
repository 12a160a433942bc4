#pragma once
// Inflection through the current language's dictionary: a word or phrase
// turned into a named form, and the gender of a phrase.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace text {

// The text with its word or phrase turned into the first of the wanted
// forms the dictionary holds; nothing when no word changed.
std::optional<std::string> inflect(std::string_view text, const std::vector<std::string_view>& forms);

// The gender of the whole phrase, else of its first word that has one (its
// last, for a language whose head word comes last); nothing when none.
std::optional<std::string> genderOf(std::string_view text);

// Leading and trailing white space as the page's trim() sees it.
std::string_view trimSpace(std::string_view s);

}  // namespace text
