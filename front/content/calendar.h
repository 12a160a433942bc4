#pragma once
// The game's own calendar: five months of twenty days, a hundred days a
// year. Calendar is the one global date of the running game; GameDate is a
// saved date record (items and actors remember when they were made).
#include <cstdint>
#include <string>

#include "core/enums.h"

namespace core {

struct GameDate {
  static constexpr const char* saveClass = "GameDate";
  int32_t day = 1;    // 1..20
  int32_t month = 0;  // a Month number, 0..4
  int32_t year = 0;

  GameDate() = default;
  GameDate(int32_t d, int32_t m, int32_t y) : day(d), month(m), year(y) {}
  GameDate(int32_t d, Month m, int32_t y) : day(d), month(static_cast<int32_t>(m)), year(y) {}
  // A copy of any record with day, month and year members.
  template <typename R>
  static GameDate from(const R& r) {
    return GameDate(static_cast<int32_t>(r.day), static_cast<int32_t>(r.month), static_cast<int32_t>(r.year));
  }
  bool operator==(const GameDate&) const = default;

  // Day first (1..19: randomInt excludes 20), then month (0..4); two draws.
  void randomizeMonthDay();
  // Whole years from this date to at: at.year - year, less one when that is
  // positive and this date's month and day come later in the year than at's.
  int32_t age(const GameDate& at) const;
  int32_t age() const;
  // The spoken duration from this date to to, e.g. "1 year, 2 days".
  std::string timeElapsed(const GameDate& to) const;

  template <typename Visitor, typename Self>
  static void fields(Visitor& v, Self& self) {
    v("day", self.day);
    v("month", self.month);
    v("year", self.year);
  }
};

// year × 100 + month × 20 + (day − 1).
int32_t dayNumberOf(const GameDate& date);

// The years, months and days from one date to another on this calendar,
// with the same day counting as one day and an earlier to as none.
struct Elapsed {
  int32_t years = 0, months = 0, days = 0;
};
Elapsed elapsedBetween(const GameDate& from, const GameDate& to);

// The spoken name of a month (calendar.monthNames by member name).
std::string monthName(int32_t month);

class Calendar {
 public:
  static int32_t day();
  static int32_t month();
  static int32_t year();
  // Stores the day; a value above 20 starts the next month on day 1 (the
  // remainder is not carried). Any other value is stored as it is.
  static void setDay(int32_t day);
  // Sets year, month and day without rollover.
  static void setDate(const GameDate& date);
  static GameDate today();
  static void setToday(const GameDate& date) { setDate(date); }
  // Day 1 of the next month; after WhisperSpirit, FrostCrow of the next year.
  static void advanceMonth();
  static int32_t dayNumber();
  static int32_t dayNumber(const GameDate& date) { return dayNumberOf(date); }
  static void randomizeMonthDay();
  // Year + randomInt(25, 25) (always 25, one draw), then randomizeMonthDay.
  static void advanceRandom();
  // Back to the start date: day 1 of FrostCrow, year 0.
  static void reset();
};

}  // namespace core
