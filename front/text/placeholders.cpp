/*
 * Fills "{name:modifier}" templates from parameters and carries out the modifiers.
 * fillPlaceholders goes from brace to brace, lets placeholderAt parse each one, and sends the
 * parameter's text through applyModifier once per modifier. applyModifier passes the work on to
 * ordinal, withArticle, pluralize or inflect. The first three read the current language at each
 * call, so the same template can give other text once the language changes.
 */
#include "text/placeholders.h"

#include <cmath>

#include "core/numbers.h"
#include "text/dictionary.h"
#include "text/inflection.h"
#include "text/languages.h"
#include "text/plural_rules.h"

namespace text {
namespace {

bool isNameChar(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}
// "@" is accepted anywhere in a modifier, but applyModifier gives it a meaning only as the first
// character.
bool isModifierChar(char c) { return isNameChar(c) || c == '@' || c == '.'; }

bool endsWithFolded(std::string_view s, std::string_view ending) {
  if (ending.size() > s.size()) return false;
  return lowerAscii(s.substr(s.size() - ending.size())) == lowerAscii(ending);
}

bool startsWithFolded(std::string_view s, std::string_view start) {
  if (start.size() > s.size()) return false;
  return lowerAscii(s.substr(0, start.size())) == lowerAscii(start);
}

std::string ordinal(const std::string& value) {
  double n = core::parseNumber(value);
  // A value that is no number has no ordinal; it is spoken as it stands
  // rather than as "NaNth".
  if (std::isnan(n)) return value;
  const Language& cur = currentLanguage();
  // Suffixes fall back to English's, yet the category below still follows the current locale. A
  // category the suffix list lacks ends at "other", and without that the bare number is returned.
  const Meta& meta = cur.meta.ordinals ? cur.meta : english().meta;
  std::string out = core::formatNumber(n);
  if (!meta.ordinals) return out;
  std::string category = ordinalCategory(cur.locale, n);
  if (const std::string* s = findPair(*meta.ordinals, category)) return out + *s;
  if (const std::string* s = findPair(*meta.ordinals, "other")) return out + *s;
  return out;
}

}  // namespace

std::optional<Placeholder> placeholderAt(std::string_view s, size_t at) {
  size_t i = at + 1;
  size_t nameStart = i;
  while (i < s.size() && isNameChar(s[i])) ++i;
  if (i == nameStart) return std::nullopt;
  Placeholder p;
  p.begin = at;
  // Both views point into s, so the Placeholder is valid only as long as that text.
  p.name = s.substr(nameStart, i - nameStart);
  size_t modStart = i;
  while (i < s.size() && s[i] == ':') {
    size_t m = ++i;
    while (i < s.size() && isModifierChar(s[i])) ++i;
    // An empty modifier, as in "{x:}" or "{x::a}", refuses the whole placeholder.
    if (i == m) return std::nullopt;
  }
  if (i >= s.size() || s[i] != '}') return std::nullopt;
  // For "{n:a:plural}" modStart is 2 and i is 11, so the eight characters from 3 on, "a:plural",
  // are kept and end becomes 12.
  if (i > modStart) p.modifiers = s.substr(modStart + 1, i - modStart - 1);
  p.end = i + 1;
  return p;
}

std::string fillPlaceholders(std::string_view tmpl, const Params& params) {
  size_t brace = tmpl.find('{');
  if (brace == std::string_view::npos) return std::string(tmpl);
  std::string out;
  out.reserve(tmpl.size() + 16);
  // Everything in tmpl before copied has already been written to out.
  size_t copied = 0;
  while (brace != std::string_view::npos) {
    auto p = placeholderAt(tmpl, brace);
    const Value* v = p ? params.find(p->name) : nullptr;
    if (!v) {
      // Moves on by one brace only, so "{{name}" still fills its inner placeholder. The skipped
      // text is copied later, since copied has not moved.
      brace = tmpl.find('{', brace + 1);
      continue;
    }
    out.append(tmpl.substr(copied, brace - copied));
    std::string value = v->toText();
    std::string_view mods = p->modifiers;
    // Modifiers run from left to right, each on the result of the one before: "plural:a" makes the
    // plural first and then puts the article before it.
    while (!mods.empty()) {
      size_t colon = mods.find(':');
      value = applyModifier(value, mods.substr(0, colon), params);
      mods = colon == std::string_view::npos ? std::string_view() : mods.substr(colon + 1);
    }
    out += value;
    copied = p->end;
    brace = tmpl.find('{', copied);
  }
  out.append(tmpl.substr(copied));
  return out;
}

std::string applyModifier(const std::string& value, std::string_view modifier, const Params& params) {
  if (modifier.empty()) return value;
  if (modifier == "ordinal") return ordinal(value);
  if (modifier == "a") return withArticle(value);
  if (modifier == "plural") {
    const Value* count = params.find("count");
    return pluralize(value, count ? std::optional<double>(count->toNumber()) : std::nullopt);
  }
  // "@other" takes the gender of another parameter's text. If the parameter, its gender or the
  // inflected form is missing, the value stays as it is.
  if (modifier.front() == '@') {
    const Value* other = params.find(modifier.substr(1));
    if (!other) return value;
    auto gender = genderOf(other->toText());
    if (!gender) return value;
    return inflect(value, {*gender}).value_or(value);
  }
  return inflect(value, {modifier}).value_or(value);
}

std::string withArticle(std::string_view value) {
  if (value.empty() || (value.front() >= '0' && value.front() <= '9')) return std::string(value);
  const Language& cur = currentLanguage();
  if (cur.meta.articles) {
    const auto& articles = *cur.meta.articles;
    const std::string* article = nullptr;
    if (auto g = genderOf(value)) article = findPair(articles, *g);
    // A value of unknown gender, or of a gender without its own article, takes the "other"
    // article.
    if (!article) article = findPair(articles, "other");
    // An empty article means none is written; returning here also avoids a leading space.
    if (!article || article->empty()) return std::string(value);
    return *article + " " + std::string(value);
  }
  if (!englishIsCurrent()) return std::string(value);
  return englishArticle(value) + " " + std::string(value);
}

std::string englishArticle(std::string_view word) {
  if (word.empty() || (word.front() >= '0' && word.front() <= '9')) return "";
  switch (word.front()) {
    case 'a': case 'e': case 'i': case 'o': case 'u':
    case 'A': case 'E': case 'I': case 'O': case 'U':
      return "an";
    default:
      return "a";
  }
}

std::string pluralize(std::string_view value, std::optional<double> count) {
  const Language& cur = currentLanguage();
  std::string category = count ? cardinalCategory(cur.locale, *count) : "other";
  if (category == "one") return std::string(value);
  // The dictionary goes before the ending rules, so irregular plurals win over them.
  if (auto inflected = inflect(value, {category, "other"})) return *inflected;
  if (!cur.meta.plural) return std::string(value);
  // Trailing ASCII white space is set aside so that endings match the word itself, and is put back
  // afterwards.
  size_t end = value.size();
  while (end > 0 && (value[end - 1] == ' ' || (value[end - 1] >= '\t' && value[end - 1] <= '\r'))) --end;
  std::string_view body = value.substr(0, end);
  std::string_view tail = value.substr(end);
  // The first matching rule wins, so longer endings must stand before shorter ones. An empty
  // ending matches every word and hides the rules after it.
  for (const auto& [ending, replacement] : *cur.meta.plural) {
    if (!endsWithFolded(body, ending)) continue;
    std::string out(body);
    // When the replacement only extends the ending, the word's own letters are kept: with "ch" to
    // "ches", "TORCH" becomes "TORCHes", not "TORches". Otherwise the ending is cut off first:
    // with "y" to "ies", "Baby" becomes "Babies".
    if (startsWithFolded(replacement, ending))
      out += replacement.substr(ending.size());
    else
      out = out.substr(0, out.size() - ending.size()) + replacement;
    return out + std::string(tail);
  }
  return std::string(value);
}

}  // namespace text
