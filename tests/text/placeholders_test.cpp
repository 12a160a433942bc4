/*
 * Checks how placeholders in a template are replaced by parameters, and how the modifiers for
 * ordinals, articles and plurals change a value on the way. Each test is a table of templates or
 * values with the exact text expected, run under the English rules that the fixture restores. What
 * cannot be filled stays in the text as written.
 */
#include <gtest/gtest.h>

#include "text/placeholders.h"
#include "text_fixture.h"

using text::fillPlaceholders;
using text::Params;

namespace {

using PlaceholderTest = TextTest;  // English current

TEST_F(PlaceholderTest, FillsOnceFromLeftToRight) {
  struct Case {
    std::string_view tmpl;
    Params params;
    std::string want;
  };
  // Modifiers run in the order written, each on the result of the one before: "orc" becomes "an
  // orc" and then "an orcs". In "{{x}}" only the inner braces form a placeholder, so the outer
  // pair survives.
  const Case cases[] = {
      {"{a} and {b}", {{"a", "x"}, {"b", 2}}, "x and 2"},
      {"{x}", {}, "{x}"},                       // missing parameter: verbatim
      {"{x:a}", {}, "{x:a}"},
      {"{x y}", {{"x", "1"}}, "{x y}"},          // not a placeholder
      {"{x:}", {{"x", "1"}}, "{x:}"},           // empty modifier: literal
      {"{:a}", {{"x", "1"}}, "{:a}"},
      {"{x", {{"x", "1"}}, "{x"},
      {"{{x}}", {{"x", "1"}}, "{1}"},
      {"{x}", {{"x", "{y}"}, {"y", "no"}}, "{y}"},  // filled text is not scanned again
      {"{n}/{m}/{k}", {{"n", 2.5}, {"m", 0.1}, {"k", 1e21}}, "2.5/0.1/1e+21"},
      {"{n}", {{"n", -0.0}}, "0"},
      {"{x:nosuchform}", {{"x", "orc"}}, "orc"},  // unknown modifier leaves the value
      {"{x:a:plural}", {{"x", "orc"}}, "an orcs"},  // chained left to right
      {"{x:plural:a}", {{"x", "orc"}}, "an orcs"},
      {"{x:@who}", {{"x", "orc"}, {"who", "Ann"}}, "orc"},  // no dictionary: unchanged
      {"{x:@nobody}", {{"x", "orc"}}, "orc"},
      {"{é}", {{"é", "1"}}, "{é}"},
  };
  for (const Case& c : cases) EXPECT_EQ(fillPlaceholders(c.tmpl, c.params), c.want) << c.tmpl;
}

TEST_F(PlaceholderTest, Ordinals) {
  // The last digit picks the suffix, except that endings 11 to 13 take "th": 21 gives "21st" but
  // 111 gives "111th". The sign is ignored, and a fraction takes "th".
  const std::pair<double, std::string_view> cases[] = {
      {1, "1st"},    {2, "2nd"},    {3, "3rd"},    {4, "4th"},   {11, "11th"}, {12, "12th"},
      {13, "13th"},  {21, "21st"},  {22, "22nd"},  {23, "23rd"}, {101, "101st"}, {111, "111th"},
      {112, "112th"}, {0, "0th"},   {-1, "-1st"},  {2.5, "2.5th"},
  };
  for (const auto& [n, want] : cases) EXPECT_EQ(fillPlaceholders("{floor:ordinal}", {{"floor", n}}), want) << n;
  EXPECT_EQ(fillPlaceholders("{floor:ordinal}", {{"floor", "7"}}), "7th");
  // A value that is no number keeps its text instead of becoming "NaNth".
  EXPECT_EQ(fillPlaceholders("{floor:ordinal}", {{"floor", "top"}}), "top");
}

TEST_F(PlaceholderTest, IndefiniteArticles) {
  // The article looks at the very first character. In " orc" that is a space, so the result is
  // "a", the joining space and the value with its own space.
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"orc", "an orc"},   {"Goblin", "a Goblin"},  {"unicorn", "an unicorn"}, {"hour", "a hour"},
      {"", ""},            {"3 arrows", "3 arrows"}, {"Eel", "an Eel"},        {" orc", "a  orc"},
  };
  for (const auto& [value, want] : cases) EXPECT_EQ(fillPlaceholders("{item:a}", {{"item", value}}), want);
}

TEST_F(PlaceholderTest, PluralsCountByCountNotByValue) {
  struct Case {
    std::string_view value;
    std::optional<double> count;
    std::string_view want;
  };
  // Only a count of 1 keeps the singular; a missing count means plural. The ending "ss" is matched
  // in either case, but the added "es" is lower case. A trailing space stays behind the suffix,
  // and a word that is already plural gets another one.
  const Case cases[] = {
      {"arrow", 1, "arrow"},       {"arrow", 0, "arrows"},         {"arrow", 2, "arrows"},
      {"arrow", {}, "arrows"},     {"glass", 2, "glasses"},        {"boss", {}, "bosses"},
      {"Boots", 2, "Bootses"},     {"Dire Wolf", 2, "Dire Wolfs"}, {"deer", 2, "deers"},
      {"", 2, "s"},                {"arrow ", 2, "arrows "},       {"GLASS", 2, "GLASSes"},
  };
  for (const Case& c : cases) {
    Params p{{"name", c.value}};
    // The parameter is left out altogether when the case has no count, because a count of 0 would
    // be a different input.
    if (c.count) p.set("count", *c.count);
    EXPECT_EQ(fillPlaceholders("{name:plural}", p), c.want) << c.value;
  }
  // A count that is no number is "other".
  EXPECT_EQ(fillPlaceholders("{name:plural}", {{"name", "arrow"}, {"count", "x"}}), "arrows");
}

}  // namespace
