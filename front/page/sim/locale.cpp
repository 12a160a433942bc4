// The simulated page has no locale data of its own: the game's built-in
// English rules cover every test and names compare byte by byte. Its
// preferred language and the display names it knows are set by tests
// (page/sim/locale.h); by default it prefers "en-US" and knows no names
// (callers fall back to the tag).
#include "page/locale.h"

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>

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

// English in every locale, as Intl gives it for "en-US" with numeric
// "auto", and dates in UTC.
std::string relativeTime(std::string_view, double value, TimeUnit unit) {
  const char* name = unit == TimeUnit::Minute ? "minute" : unit == TimeUnit::Hour ? "hour" : "day";
  if (unit == TimeUnit::Day && value == -1) return "yesterday";
  if (unit == TimeUnit::Day && value == 1) return "tomorrow";
  if (unit == TimeUnit::Day && value == 0) return "today";
  if (value == 0) return std::string("this ") + name;
  const double n = std::fabs(value);
  char digits[32];
  std::snprintf(digits, sizeof digits, "%.15g", n);
  std::string amount = std::string(digits) + " " + name + (n == 1 ? "" : "s");
  return value < 0 ? amount + " ago" : "in " + amount;
}

std::string longDate(std::string_view, double epochMs) {
  static const char* const kMonths[] = {"January", "February", "March",     "April",   "May",      "June",
                                        "July",    "August",   "September", "October", "November", "December"};
  const auto days = static_cast<int64_t>(std::floor(epochMs / 86400000.0));
  const std::chrono::year_month_day date{std::chrono::sys_days{std::chrono::days{days}}};
  return std::string(kMonths[static_cast<unsigned>(date.month()) - 1]) + " " +
         std::to_string(static_cast<unsigned>(date.day())) + ", " + std::to_string(static_cast<int>(date.year()));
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
