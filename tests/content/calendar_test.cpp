// The game calendar: rollover, day numbers, ages, random dates and the
// spoken elapsed time.
#include <gtest/gtest.h>

#include "content/calendar.h"
#include "core/random.h"
#include "support/fixed_draws.h"
#include "text/languages.h"

namespace {

using core::Calendar;
using core::GameDate;

// The calendar is one date shared by the whole program, so every test starts from a reset one and
// puts it back afterwards. The tests set a date, take one step such as setDay or advanceMonth, and
// compare today with a GameDate written out by hand. The expected values rest on a year of five
// months with 20 days each, days counted from 1 and months from 0.
class CalendarTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Calendar::reset();
    // timeElapsed answers in words, so the language is reset along with the date.
    text::resetLanguages();
  }
  void TearDown() override { Calendar::reset(); }
};

TEST_F(CalendarTest, StartsOnTheFirstOfFrostCrowInYearZero) {
  EXPECT_EQ(Calendar::today(), GameDate(1, Month::FrostCrow, 0));
  EXPECT_EQ(Calendar::dayNumber(), 0);
}

TEST_F(CalendarTest, DayRollsOverWithoutCarryingTheRemainder) {
  Calendar::setDate(GameDate(20, Month::WhisperSpirit, 26));
  // Day 21 becomes day 1 of the next month, and after the last month the year turns too, from 26
  // to 27.
  Calendar::setDay(21);
  EXPECT_EQ(Calendar::today(), GameDate(1, Month::FrostCrow, 27));
  Calendar::setDate(GameDate(20, Month::EarthMist, 3));
  // 25 also lands on day 1, not day 5.
  Calendar::setDay(25);
  EXPECT_EQ(Calendar::today(), GameDate(1, Month::SilverDew, 3));
  // Values of 20 or less, even 0, are stored as they are.
  Calendar::setDay(20);
  EXPECT_EQ(Calendar::day(), 20);
  Calendar::setDay(0);
  EXPECT_EQ(Calendar::today(), GameDate(0, Month::SilverDew, 3));
  // setDate itself never rolls over.
  Calendar::setDate(GameDate(30, Month::IronStone, 1));
  EXPECT_EQ(Calendar::day(), 30);
}

TEST_F(CalendarTest, DayNumbers) {
  EXPECT_EQ(Calendar::dayNumber(GameDate(1, Month::FrostCrow, 0)), 0);
  // 1 year of 100 days, 4 months of 20 and 19 days past the first make 199.
  EXPECT_EQ(Calendar::dayNumber(GameDate(20, Month::WhisperSpirit, 1)), 199);
  EXPECT_EQ(Calendar::dayNumber(GameDate(3, Month::EarthMist, 26)), 2622);
}

TEST_F(CalendarTest, AgeCountsOnlyPassedAnniversaries) {
  GameDate born(10, Month::IronStone, 20);
  EXPECT_EQ(born.age(GameDate(5, Month::IronStone, 30)), 9);
  EXPECT_EQ(born.age(GameDate(10, Month::IronStone, 30)), 10);
  // The month is weighed before the day: day 1 of a later month has passed the birthday, while day
  // 20 of an earlier one below has not.
  EXPECT_EQ(born.age(GameDate(1, Month::WhisperSpirit, 30)), 10);
  EXPECT_EQ(born.age(GameDate(20, Month::SilverDew, 30)), 9);
  EXPECT_EQ(born.age(GameDate(5, Month::IronStone, 20)), 0);  // no decrement below a year
  Calendar::setDate(GameDate(11, Month::IronStone, 25));
  // Without an argument the age is taken at the calendar's today.
  EXPECT_EQ(born.age(), 5);
}

TEST_F(CalendarTest, RandomDatesDrawDayThenMonthAndNeverDayTwenty) {
  core::withSeed(1, [] { Calendar::randomizeMonthDay(); });
  EXPECT_EQ(Calendar::today(), GameDate(12, Month::FrostCrow, 0));
  {
    // The highest draws reach only day 19, since the day is picked from 19 values and the month
    // from 5.
    FixedDraws draws({0.9999, 0.9999});
    GameDate d;
    d.randomizeMonthDay();
    EXPECT_EQ(d, GameDate(19, Month::WhisperSpirit, 0));
  }
  // advanceRandom: always 25 years (one draw), then a new day and month.
  Calendar::setDate(GameDate(5, Month::SilverDew, 1));
  {
    // 0.5 goes to the years and changes nothing, 0.0 gives day 1, and 0.5 gives month 2,
    // SilverDew.
    FixedDraws draws({0.5, 0.0, 0.5});
    Calendar::advanceRandom();
    EXPECT_EQ(draws.used(), 3u);
  }
  EXPECT_EQ(Calendar::today(), GameDate(1, Month::SilverDew, 26));
}

TEST_F(CalendarTest, AdvanceMonthWrapsTheYear) {
  // The day is not kept: the 7th becomes the 1st of the next month.
  Calendar::setDate(GameDate(7, Month::IronStone, 4));
  Calendar::advanceMonth();
  EXPECT_EQ(Calendar::today(), GameDate(1, Month::WhisperSpirit, 4));
  Calendar::advanceMonth();
  EXPECT_EQ(Calendar::today(), GameDate(1, Month::FrostCrow, 5));
}

TEST_F(CalendarTest, TimeElapsed) {
  struct Case {
    GameDate from, to;
    const char* spoken;
  };
  // A negative day count borrows a month of 20 days: from the 18th to the 2nd is 2 - 18 + 20 = 4.
  // Years or months of zero are left out, but the days are always spoken, and a span of nothing at
  // all reads "1 day".
  const Case cases[] = {
      {{18, Month::EarthMist, 3}, {2, Month::SilverDew, 3}, "4 days"},
      {{9, Month::IronStone, 2}, {9, Month::IronStone, 2}, "1 day"},
      {{4, Month::SilverDew, 7}, {4, Month::SilverDew, 8}, "1 year, 0 days"},
      {{1, Month::FrostCrow, 0}, {3, Month::EarthMist, 1}, "1 year, 1 month, 2 days"},
      {{1, Month::FrostCrow, 0}, {1, Month::FrostCrow, 2}, "2 years, 0 days"},
      {{1, Month::FrostCrow, 0}, {1, Month::SilverDew, 0}, "2 months, 0 days"},
      {{1, Month::FrostCrow, 0}, {19, Month::WhisperSpirit, 3}, "3 years, 4 months, 18 days"},
      // A to before the date counts as no time at all.
      {{5, Month::FrostCrow, 4}, {4, Month::FrostCrow, 4}, "1 day"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.from.timeElapsed(c.to), c.spoken);
}

TEST_F(CalendarTest, MonthNamesAndCopies) {
  EXPECT_EQ(core::monthName(static_cast<int32_t>(Month::WhisperSpirit)), "WhisperSpirit");
  // A number that names no month is given back as its digits.
  EXPECT_EQ(core::monthName(9), "9");
  struct Record {
    // The fields are doubles, and from turns them into whole day, month and year.
    double day, month, year;
  } r{4, 2, 31};
  EXPECT_EQ(GameDate::from(r), GameDate(4, Month::SilverDew, 31));
  EXPECT_STREQ(GameDate::saveClass, "GameDate");
}

}  // namespace
