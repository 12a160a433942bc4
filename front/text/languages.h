#pragma once
// The languages the game can speak: English, built from the shipped table,
// and any further languages added at start. One of them is current; every
// lookup tries it first and English behind it.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "text/language.h"

namespace text {

// The English language, read from the embedded table on first use.
const Language& english();
// What the first read of the English table had to leave out (empty when
// the shipped table is sound).
const std::vector<std::string>& englishTableProblems();
const Language& currentLanguage();
bool englishIsCurrent();

// Adds a further language (kept sorted by name for the page's reader).
// A language of the same name replaces the earlier one.
void addLanguage(Language language);
// Further languages, in their sorted order.
std::vector<const Language*> furtherLanguages();

// Makes the further language of that name current, else English; listeners
// run, in registration order, only when the current language changed.
void setLanguage(std::string_view name);
// Listeners cannot be removed: the page texts re-bind for the whole run.
void onLanguageChange(std::function<void()> listener);
std::string currentLocale();
// English first, then the further languages in their sorted order.
std::vector<std::string> languageNames();

// Back to English alone, with no listeners (between tests).
void resetLanguages();

}  // namespace text
