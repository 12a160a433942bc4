// The simulated page has no locale data of its own: the game's built-in
// English rules cover every test and names compare byte by byte. Its
// preferred language and the display names it knows are set by tests
// (page/sim/locale.h); by default it prefers "en-US" and knows no names
// (callers fall back to the tag).
#include "page/locale.h"

#include "page/sim/locale.h"
#include "page/sim/loop.h"

namespace page {
namespace {
struct Locale {
  std::string preferred = "en-US";
  std::map<std::string, std::string> names;
};
Locale& locale() {
  static Locale l;
  return l;
}
}  // namespace

std::optional<std::string> pluralCategory(std::string_view, double, bool) { return std::nullopt; }

int compareText(std::string_view a, std::string_view b) { return a.compare(b); }

std::optional<std::string> languageDisplayName(std::string_view tag, std::string_view) {
  auto it = locale().names.find(std::string(tag));
  if (it == locale().names.end()) return std::nullopt;
  return it->second;
}

std::string preferredLanguage() { return locale().preferred; }

namespace sim {
void setPreferredLanguage(std::string tag) { locale().preferred = std::move(tag); }
void setLanguageNames(std::map<std::string, std::string> names) { locale().names = std::move(names); }
namespace detail {
void resetLocale() { locale() = Locale{}; }
}  // namespace detail
}  // namespace sim

}  // namespace page
