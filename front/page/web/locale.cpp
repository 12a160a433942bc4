#include <emscripten/val.h>

#include "page/locale.h"

using emscripten::val;

// In locale.js: Intl's answers as text, or null where Intl throws or does
// not know the locale, so nothing is thrown into C++.
extern "C" {
emscripten::EM_VAL page_plural_category(const char* locale, double n, int ordinal);
emscripten::EM_VAL page_language_display_name(const char* tag, const char* locale);
emscripten::EM_VAL page_relative_time(const char* locale, double value, const char* unit);
emscripten::EM_VAL page_long_date(const char* locale, double epochMs);
}

namespace page {
namespace {
std::optional<std::string> asText(const val& v) {
  if (!v.isString()) return std::nullopt;
  return v.as<std::string>();
}

// Text crosses as C strings; a NUL inside would cut a tag short, where Intl
// refuses the whole tag.
bool crossable(std::string_view text) { return text.find('\0') == std::string_view::npos; }
}  // namespace

std::optional<std::string> pluralCategory(std::string_view locale, double n, bool ordinal) {
  if (!crossable(locale)) return std::nullopt;
  return asText(val::take_ownership(page_plural_category(std::string(locale).c_str(), n, ordinal ? 1 : 0)));
}

int compareText(std::string_view a, std::string_view b) {
  return val(std::string(a)).call<int>("localeCompare", std::string(b));
}

std::optional<std::string> languageDisplayName(std::string_view tag, std::string_view inLocale) {
  if (!crossable(tag) || !crossable(inLocale)) return std::nullopt;
  return asText(
      val::take_ownership(page_language_display_name(std::string(tag).c_str(), std::string(inLocale).c_str())));
}

std::string relativeTime(std::string_view locale, double value, TimeUnit unit) {
  const char* name = unit == TimeUnit::Minute ? "minute" : unit == TimeUnit::Hour ? "hour" : "day";
  return asText(val::take_ownership(
                    page_relative_time(crossable(locale) ? std::string(locale).c_str() : "en", value, name)))
      .value_or("");
}

std::string longDate(std::string_view locale, double epochMs) {
  return asText(val::take_ownership(page_long_date(crossable(locale) ? std::string(locale).c_str() : "en", epochMs)))
      .value_or("");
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
