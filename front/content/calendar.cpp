/*
 * Holds the running game's date and does the arithmetic on dates. Calendar reads and changes the
 * single GameDate inside current(), which a global reset puts back to its start. Spans of time are
 * found by flattening two dates into day numbers and splitting the difference again, while age
 * compares year, month and day directly.
 */
#include "content/calendar.h"

#include "core/enum_names.h"
#include "core/global_reset.h"
#include "core/random.h"
#include "text/text.h"

namespace core {

namespace {
constexpr int32_t kDaysPerMonth = 20;
constexpr int32_t kMonthsPerYear = 5;
constexpr int32_t kDaysPerYear = kDaysPerMonth * kMonthsPerYear;

GameDate& current() {
  static GameDate date;
  return date;
}
}  // namespace

void GameDate::randomizeMonthDay() {
  day = randomInt(1, kDaysPerMonth);
  month = randomInt(0, kMonthsPerYear);
}

// From day 10 of month 3, year 2, to day 5 of month 3, year 7, the years differ by 5, but the
// anniversary is five days off, so the age is 4. A negative difference is returned unchanged.
int32_t GameDate::age(const GameDate& at) const {
  int32_t years = at.year - year;
  bool anniversaryToCome = month > at.month || (month == at.month && day > at.day);
  if (years > 0 && anniversaryToCome) --years;
  return years;
}

int32_t GameDate::age() const { return age(Calendar::today()); }

// Day 3 of month 2 in year 1 is 100 + 40 + 2 = 142; the very first day is 0.
int32_t dayNumberOf(const GameDate& date) {
  return date.year * kDaysPerYear + date.month * kDaysPerMonth + (date.day - 1);
}

Elapsed elapsedBetween(const GameDate& from, const GameDate& to) {
  // A date after to (a restored clock set back, say) counts as no time at
  // all rather than as negative days.
  int32_t diff = dayNumberOf(to) - dayNumberOf(from);
  if (diff < 0) diff = 0;
  Elapsed e;
  // A difference of 142 days splits into 1 year, a rest of 42, and from that 2 months and 2 days.
  e.years = diff / kDaysPerYear;
  int32_t rest = diff % kDaysPerYear;
  e.months = rest / kDaysPerMonth;
  e.days = rest % kDaysPerMonth;
  if (e.years == 0 && e.months == 0 && e.days == 0) e.days = 1;
  return e;
}

// The days always close the phrase, even at 0, so years and months can each add a comma without
// checking what follows.
std::string GameDate::timeElapsed(const GameDate& to) const {
  Elapsed e = elapsedBetween(*this, to);
  std::string out;
  std::string comma = text::text("grammar.listComma");
  if (e.years > 0) out += text::text("calendar.elapsed.years", {{"count", e.years}}) + comma;
  if (e.months > 0) out += text::text("calendar.elapsed.months", {{"count", e.months}}) + comma;
  out += text::text("calendar.elapsed.days", {{"count", e.days}});
  return out;
}

// A number that matches no Month member comes back as its digits.
std::string monthName(int32_t month) {
  auto member = enumName(static_cast<Month>(month));
  if (!member) return std::to_string(month);
  return text::textOr("calendar.monthNames", *member);
}

int32_t Calendar::day() { return current().day; }
int32_t Calendar::month() { return current().month; }
int32_t Calendar::year() { return current().year; }

void Calendar::setDay(int32_t value) {
  current().day = value;
  if (value > kDaysPerMonth) advanceMonth();
}

void Calendar::setDate(const GameDate& date) { current() = date; }

GameDate Calendar::today() { return current(); }

void Calendar::advanceMonth() {
  GameDate& d = current();
  d.day = 1;
  d.month += 1;
  // From month 4 of year 7 this leads to month 0 of year 8.
  if (d.month >= kMonthsPerYear) {
    d.month = 0;
    d.year += 1;
  }
}

int32_t Calendar::dayNumber() { return dayNumberOf(current()); }

void Calendar::randomizeMonthDay() { current().randomizeMonthDay(); }

void Calendar::advanceRandom() {
  current().year += randomInt(25, 25);
  randomizeMonthDay();
}

void Calendar::reset() { current() = GameDate(); }

namespace {
const ResetHook kReset(Calendar::reset);
}  // namespace

}  // namespace core
