#include <emscripten/val.h>

#include "page/locale.h"

using emscripten::val;

// In locale.js: Intl's answers as text, or null where Intl throws or does
// not know the locale, so nothing is thrown into C++.
extern "C" {
emscripten::EM_VAL page_plural_category(const char* locale, double n, int ordinal);
emscripten::EM_VAL page_language_display_name(const char* tag, const char* locale);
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

}  // namespace page

namespace page {

std::string preferredLanguage() {
  val nav = val::global("navigator");
  if (nav.isUndefined() || nav.isNull()) return "";
  val lang = nav["language"];
  return lang.isString() ? lang.as<std::string>() : "";
}

}  // namespace page
