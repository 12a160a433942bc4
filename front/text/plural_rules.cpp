/*
 * Chooses plural categories: English locales use the rules written here, others ask the page and
 * use the English rules when it has no answer.
 */
#include "text/plural_rules.h"

#include <cmath>

#include "page/locale.h"

namespace text {
namespace {

bool isEnglish(std::string_view locale) {
  // Accepts "en" and "en-GB", but not "eng" or a bare "en-".
  return locale == "en" || (locale.size() > 3 && locale.substr(0, 3) == "en-");
}

std::string englishCardinal(double n) { return n == 1 ? "one" : "other"; }

std::string englishOrdinal(double n) {
  if (!std::isfinite(n)) return "other";
  double a = std::fabs(n);
  double mod10 = std::fmod(a, 10);
  double mod100 = std::fmod(a, 100);
  // 111 leaves 1 and 11, so it is "other"; 1.5 leaves 1.5 and matches no case.
  if (mod10 == 1 && mod100 != 11) return "one";
  if (mod10 == 2 && mod100 != 12) return "two";
  if (mod10 == 3 && mod100 != 13) return "few";
  return "other";
}

}  // namespace

std::string cardinalCategory(std::string_view locale, double n) {
  if (!isEnglish(locale))
    if (auto c = page::pluralCategory(locale, n, false)) return *c;
  return englishCardinal(n);
}

std::string ordinalCategory(std::string_view locale, double n) {
  if (!isEnglish(locale))
    if (auto c = page::pluralCategory(locale, n, true)) return *c;
  return englishOrdinal(n);
}

}  // namespace text
