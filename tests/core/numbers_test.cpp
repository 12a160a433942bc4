// Numbers shown or read as text must match what the page's JavaScript does.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/numbers.h"

namespace {

TEST(Numbers, FormatLikeJavaScript) {
  struct Case {
    double value;
    const char* text;
  };
  const double inf = std::numeric_limits<double>::infinity();
  const Case cases[] = {
      {0, "0"},           {-0.0, "0"},          {1, "1"},
      {0.1, "0.1"},       {0.1 + 0.2, "0.30000000000000004"},
      {1e21, "1e+21"},    {1e20, "100000000000000000000"},
      {1.5e-7, "1.5e-7"}, {0.000001, "0.000001"}, {-42.5, "-42.5"},
      {1000.0 / 60.0, "16.666666666666668"},
      {std::nan(""), "NaN"}, {inf, "Infinity"}, {-inf, "-Infinity"},
      {0.6270739405881613, "0.6270739405881613"},
  };
  for (const Case& c : cases) EXPECT_EQ(core::formatNumber(c.value), c.text) << c.text;
}

// The two columns part on leftovers, prefixes and empty text: "12px" is no number as a whole but
// starts with 12, and "0x1F" is 31 as a whole while the prefix reading stops at the x with 0. The
// last row is -(2^53 + 1), which no double holds, so it rounds to -2^53.
TEST(Numbers, ParseLikeNumberAndParseFloat) {
  struct Case {
    const char* text;
    double number;      // Number(text)
    double parseFloat;  // parseFloat(text)
  };
  const double nan = std::nan("");
  const double inf = std::numeric_limits<double>::infinity();
  const Case cases[] = {
      {"", 0, nan},          {"  12  ", 12, 12},     {"12px", nan, 12},
      {"0x1F", 31, 0},       {"-0x1F", nan, -0},     {"1e3", 1000, 1000},
      {".5", 0.5, 0.5},      {"5.", 5, 5},           {"-Infinity", -inf, -inf},
      {"abc", nan, nan},     {"0b101", 5, 0},        {"0o17", 15, 0},
      {"\n\t7", 7, 7},       {"1_000", nan, 1},      {"+3", 3, 3},
      // Plain integers, short and long, and a lone sign.
      {"007", 7, 7},         {"-", nan, nan},        {"12-3", nan, 12},
      {"999999999999999", 999999999999999, 999999999999999},
      {"-9007199254740993", -9007199254740992.0, -9007199254740992.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    double n = core::parseNumber(c.text);
    double f = core::parseFloatPrefix(c.text);
    // NaN is unequal to itself, so EXPECT_EQ would fail on a right answer.
    if (std::isnan(c.number)) EXPECT_TRUE(std::isnan(n)); else EXPECT_EQ(n, c.number);
    if (std::isnan(c.parseFloat)) EXPECT_TRUE(std::isnan(f)); else EXPECT_EQ(f, c.parseFloat);
  }
  // -0.0 == 0.0 holds, so only the sign bit shows that the minus was kept.
  EXPECT_TRUE(std::signbit(core::parseNumber("-0")));
}

// Rounding looks at the exact binary value and sends ties away from zero: 0.125 is exact and gives
// 0.13, while 1.005 is stored slightly below and gives 1.00. A negative value that rounds to
// nothing keeps its minus, but -0.0 has none.
TEST(Numbers, FixedDecimalsLikeToFixed) {
  struct Case {
    double value;
    int digits;
    const char* text;
  };
  const double inf = std::numeric_limits<double>::infinity();
  const Case cases[] = {
      {0.35, 2, "0.35"},   {0.456, 2, "0.46"},  {-0.8, 2, "-0.80"},  {1, 2, "1.00"},
      {0.125, 2, "0.13"},  {0.005, 2, "0.01"},  {1.005, 2, "1.00"},  {-0.0, 2, "0.00"},
      {-0.001, 2, "-0.00"}, {2.5, 0, "3"},      {-2.5, 0, "-3"},     {1e21, 2, "1e+21"},
      {123.456, 1, "123.5"}, {std::nan(""), 2, "NaN"}, {-inf, 2, "-Infinity"},
  };
  for (const Case& c : cases) EXPECT_EQ(core::toFixed(c.value, c.digits), c.text) << c.value;
}

}  // namespace
