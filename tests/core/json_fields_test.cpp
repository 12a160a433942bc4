// Typed field reads: every number that does not fit the field is an error
// naming the document, the record and the field, never a conversion.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>

#include "core/json_fields.h"

namespace {

using db::exactInteger;
using db::FieldList;
using db::Fields;
using db::JsonTree;

// exactInteger gives an empty optional for anything the integer type cannot hold exactly. It must
// decide before converting, because in C++ converting an out-of-range double or a NaN to an
// integer is undefined.
TEST(JsonFields, ExactIntegerTakesOnlyWholeNumbersInRange) {
  const double inf = std::numeric_limits<double>::infinity();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  struct Case32 {
    double d;
    std::optional<int32_t> n;
  };
  // Each end of the 32-bit range is paired with the first whole number past it: 2147483647 fits
  // and 2147483648 does not. Negative zero counts as a plain 0.
  const Case32 cases32[] = {
      {0, 0},       {-0.0, 0},          {2147483647, 2147483647}, {-2147483648.0, INT32_MIN},
      {2147483648.0, std::nullopt},     {-2147483649.0, std::nullopt},
      {1e10, std::nullopt},             {1.5, std::nullopt},      {-0.5, std::nullopt},
      {nan, std::nullopt},              {inf, std::nullopt},      {-inf, std::nullopt},
  };
  for (const auto& c : cases32) EXPECT_EQ(exactInteger<int32_t>(c.d), c.n) << c.d;
  struct Case64 {
    double d;
    std::optional<int64_t> n;
  };
  // The largest int64_t, 2^63 - 1, has no double of its own and rounds up to 2^63. A check of the
  // form d <= INT64_MAX would therefore let 2^63 through.
  const Case64 cases64[] = {
      {9007199254740993.0, 9007199254740992},  // the double nearest the text
      {-9223372036854775808.0, INT64_MIN},
      {9223372036854775808.0, std::nullopt},   // 2^63, one past the largest
      {19999999999999999992.0, std::nullopt},
      {1e10, 10000000000},
  };
  for (const auto& c : cases64) EXPECT_EQ(exactInteger<int64_t>(c.d), c.n) << c.d;
}

// The error of reading one field of the record {"row": {...}} in a strict
// document named "doc.json".
std::string errorOf(const std::string& record, const std::function<void(const Fields&)>& read) {
  // The record is wrapped under "row" so that the errors have a path to name; the final true below
  // makes the document strict.
  JsonTree tree = JsonTree::parse("{\"row\": " + record + "}", "doc.json");
  Fields doc(tree, tree.root(), "doc.json", true);
  try {
    Fields row = doc.record("row");
    read(row);
  } catch (const db::DataError& e) {
    return e.what();
  }
  return "no error";
}

TEST(JsonFields, NumbersThatDoNotFitTheFieldFailWithTheirPlace) {
  struct Case {
    const char* record;
    std::function<void(const Fields&)> read;
    const char* error;
  };
  // 2e308 is beyond the largest double, about 1.8e308, so its message gives no value. 1e10 is a
  // valid double that only the 32-bit field cannot hold, so it is printed. The 20-digit number is
  // printed as its nearest double, 20000000000000000000.
  const Case cases[] = {
      {R"({"n": 2e308})", [](const Fields& f) { f.number("n"); }, "doc.json: row: field n is out of range"},
      {R"({"n": -2e308})", [](const Fields& f) { f.whole("n"); }, "doc.json: row: field n is out of range"},
      {R"({"n": 1e10})", [](const Fields& f) { f.whole("n"); }, "doc.json: row: field n is 10000000000, out of range"},
      {R"({"n": 2.5})", [](const Fields& f) { f.whole("n"); }, "doc.json: row: field n must be a whole number"},
      {R"({"n": 19999999999999999992})", [](const Fields& f) { f.whole<int64_t>("n"); },
       "doc.json: row: field n is 20000000000000000000, out of range"},
      {R"({"n": "3"})", [](const Fields& f) { f.whole("n"); }, "doc.json: row: field n must be a number"},
      {R"({"l": [1, 2e308]})", [](const Fields& f) { f.list("l").numberAt(1); },
       "doc.json: row: field l[1] is out of range"},
      {R"({"l": [1, 1e10]})", [](const Fields& f) { f.list("l").wholeAt(1); },
       "doc.json: row: field l[1] is 10000000000, out of range"},
      {R"({"l": [[0, 1], [0.5, true]]})", [](const Fields& f) {
         FieldList l = f.list("l");
         // A list inside a list extends the field's name, giving l[1][1].
         l.listAt(1).numberAt(1);
       }, "doc.json: row: field l[1][1] must be a number"},
      {R"({"l": [{}, {"k": 1.5}]})", [](const Fields& f) {
         FieldList l = f.list("l");
         // A record inside a list extends the record's path instead, giving row.l[1], and the
         // field is named after it.
         l.recordAt(1).whole("k");
       }, "doc.json: row.l[1]: field k must be a whole number"},
      {R"({"l": [{}, 3]})", [](const Fields& f) {
         FieldList l = f.list("l");
         // Taking the element as a record already fails, before any field is read.
         l.recordAt(1);
       }, "doc.json: row.l[1]: not a record"},
      {R"({"l": ["a", 3]})", [](const Fields& f) { f.list("l").textAt(1); },
       "doc.json: row: field l[1] must be a text"},
  };
  for (const Case& c : cases) EXPECT_EQ(errorOf(c.record, c.read), c.error) << c.record;
  // The smallest 32-bit number and 2^53 both fit their fields. "no error" shows that neither read
  // threw.
  EXPECT_EQ(errorOf(R"({"n": -2147483648, "m": 9007199254740992})", [](const Fields& f) {
              EXPECT_EQ(f.whole("n"), INT32_MIN);
              EXPECT_EQ(f.whole<int64_t>("m"), 9007199254740992);
            }),
            "no error");
}

// The last argument, false, makes the row lenient. That excuses only a value that is missing or
// null; 4E308 is present but too large for a double, so it still throws.
TEST(JsonFields, LenientRowsReadAbsentAndNullAsZeroButNotAnInfinity) {
  JsonTree tree = JsonTree::parse(R"([{"a": null, "big": 4E308}])", "t.json");
  Fields row(tree, tree.element(tree.root(), 0), "t.json", "row", 1, false);
  EXPECT_EQ(row.number("a"), 0);
  EXPECT_EQ(row.whole("absent"), 0);
  EXPECT_THROW(row.number("big"), db::DataError);
}

}  // namespace
