#include <emscripten/val.h>

#include "page/locale.h"

using emscripten::val;

namespace page {
namespace {
// Intl throws for a malformed tag; these small functions catch that on the
// JavaScript side and answer null, so nothing is thrown into C++.
val jsFunction(const char* a, const char* b, const char* c, const char* body) {
  return val::global("Function").new_(val(a), val(b), val(c), val(body));
}

const val& pluralFn() {
  // One rules object per locale and kind, kept for the life of the page.
  static const val fn = jsFunction("locale", "n", "ordinal",
                                   "try { const cache = globalThis.__ambervaultPluralRules ||"
                                   " (globalThis.__ambervaultPluralRules = new Map());"
                                   " const key = (ordinal ? 'o:' : 'c:') + locale; let rules = cache.get(key);"
                                   " if (rules === undefined) {"
                                   " rules = Intl.PluralRules.supportedLocalesOf([locale]).length ?"
                                   " new Intl.PluralRules(locale, {type: ordinal ? 'ordinal' : 'cardinal'}) : null;"
                                   " cache.set(key, rules); }"
                                   " return rules ? rules.select(n) : null; } catch (e) { return null; }");
  return fn;
}

const val& displayNameFn() {
  static const val fn = jsFunction("tag", "locale", "unused",
                                   "try { const s = new Intl.DisplayNames([locale], {type: 'language',"
                                   " fallback: 'none'}).of(tag); return typeof s === 'string' ? s : null; }"
                                   " catch (e) { return null; }");
  return fn;
}

std::optional<std::string> asText(const val& v) {
  if (!v.isString()) return std::nullopt;
  return v.as<std::string>();
}
}  // namespace

std::optional<std::string> pluralCategory(std::string_view locale, double n, bool ordinal) {
  return asText(pluralFn()(std::string(locale), n, ordinal));
}

int compareText(std::string_view a, std::string_view b) {
  return val(std::string(a)).call<int>("localeCompare", std::string(b));
}

std::optional<std::string> languageDisplayName(std::string_view tag, std::string_view inLocale) {
  return asText(displayNameFn()(std::string(tag), std::string(inLocale), val::undefined()));
}

}  // namespace page

namespace page {

std::string preferredLanguage() {
  val nav = val::global("navigator");
  if (nav.isUndefined() || nav.isNull()) return "";
  val lang = nav["language"];
  return lang.isString() ? lang.as<std::string>() : "";
}

}  // namespace page
