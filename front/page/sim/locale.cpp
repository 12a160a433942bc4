#include "page/sim/locale.h"

#include "page/locale.h"
#include "page/sim/loop.h"

namespace page {
namespace {

struct Locale {
  std::string preferred = "en-US";
  std::map<std::string, std::string> names;
  bool namesAvailable = true;
};

Locale& locale() {
  static Locale l;
  return l;
}

}  // namespace

std::string preferredLanguage() { return locale().preferred; }

std::optional<std::string> languageDisplayName(std::string_view tag) {
  if (!locale().namesAvailable) return std::nullopt;
  auto it = locale().names.find(std::string(tag));
  if (it == locale().names.end()) return std::nullopt;
  return it->second;
}

int compareText(std::string_view a, std::string_view b) { return a.compare(b); }

namespace sim {
void setPreferredLanguage(std::string tag) { locale().preferred = std::move(tag); }
void setLanguageNames(std::map<std::string, std::string> names) { locale().names = std::move(names); }
void setLanguageNamesAvailable(bool available) { locale().namesAvailable = available; }
namespace detail {
void resetLocale() { locale() = Locale{}; }
}  // namespace detail
}  // namespace sim

}  // namespace page
