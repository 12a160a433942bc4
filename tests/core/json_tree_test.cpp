// The flat tree read from a whole document: what it refuses and how it
// reads numbers.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "core/input_limits.h"
#include "core/json_tree.h"

namespace {

using db::JsonTree;

std::string errorOf(std::string_view text) {
  try {
    JsonTree::parse(text, "doc.json");
  } catch (const db::DataError& e) {
    return e.what();
  }
  return "no error";
}

TEST(JsonTree, RefusesARepeatedKeyNamingItAndWhereItIs) {
  struct Case {
    const char* text;
    const char* error;
  };
  const Case cases[] = {
      {R"({"a": 1, "a": 2})", R"(doc.json: the key "a" appears twice)"},
      // A record between the two copies does not hide the second.
      {R"({"x": 1, "inner": {"x": 2}, "x": 3})", R"(doc.json: the key "x" appears twice)"},
      {R"({"t": [{"x": 1}, {"x": 1, "y": 2, "x": 3}]})", R"(doc.json: the key "x" appears twice in t[1])"},
      {R"([0, {"s": {"k": [], "k": null}}])", R"(doc.json: the key "k" appears twice in [1].s)"},
  };
  for (const Case& c : cases) EXPECT_EQ(errorOf(c.text), c.error) << c.text;

  // The same key in different records is no repetition.
  JsonTree tree = JsonTree::parse(R"({"a": {"a": 1}, "b": {"a": 2}})", "doc.json");
  EXPECT_EQ(tree.number(tree.find(tree.find(tree.root(), "b"), "a")), 2);
}

TEST(JsonTree, NestingIsBoundedWithoutRecursion) {
  auto nested = [](size_t depth, const char* open, const char* close) {
    std::string s;
    for (size_t i = 0; i < depth; ++i) s += open;
    s += "0";
    for (size_t i = 0; i < depth; ++i) s += close;
    return s;
  };
  const size_t limit = core::kMaxInputDepth;
  const std::string refused = "doc.json: nests arrays and records deeper than 256 levels";
  EXPECT_EQ(errorOf(nested(limit, "[", "]")), "no error");
  EXPECT_EQ(errorOf(nested(limit, "{\"a\":", "}")), "no error");
  EXPECT_EQ(errorOf(nested(limit + 1, "[", "]")), refused);
  EXPECT_EQ(errorOf(nested(limit + 1, "{\"a\":", "}")), refused);
  // A million open brackets once overflowed the stack of a recursive reader.
  EXPECT_EQ(errorOf(std::string(1'000'000, '[')), refused);
}

TEST(JsonTree, ValuesAreBoundedInNumber) {
  // The list itself and its numbers are values.
  auto listOf = [](uint32_t values) {
    std::string s = "[";
    for (uint32_t i = 1; i < values; ++i) s += i == 1 ? "0" : ",0";
    return s + "]";
  };
  EXPECT_EQ(errorOf(listOf(core::kMaxInputElements)), "no error");
  EXPECT_EQ(errorOf(listOf(core::kMaxInputElements + 1)), "doc.json: holds more than 4000000 values");
}

TEST(JsonTree, ReadsNumbersAsThePageDoes) {
  struct Case {
    const char* text;
    double value;
  };
  const double inf = std::numeric_limits<double>::infinity();
  // The expected values are the compiler's own readings of the same text.
  const Case cases[] = {
      {"0e-30", 0},
      {"0e66", 0},
      {"0.1", 0.1},
      {"-1.5e-3", -1.5e-3},
      {"19999999999999999992", 19999999999999999992.0},
      {"9007199254740993", 9007199254740993.0},
      {"2.2250738585072011e-308", 2.2250738585072011e-308},
      {"5e-324", 5e-324},
      {"1.7976931348623157e308", 1.7976931348623157e308},
      {"123456789012345678901234567890", 123456789012345678901234567890.0},
      {"0.30000000000000004441", 0.30000000000000004441},
      // Exactly halfway between 1 and the next double, and just past it.
      {"1.00000000000000011102230246251565404236316680908203125", 1.0},
      {"1.00000000000000011102230246251565404236316680908203126", 1.0000000000000002},
      // Beyond the largest double: the page reads Infinity.
      {"4E308", inf},
      {"2e308", inf},
      {"-2e308", -inf},
  };
  for (const Case& c : cases) {
    JsonTree tree = JsonTree::parse(std::string("[") + c.text + "]", "doc.json");
    EXPECT_EQ(tree.number(tree.element(tree.root(), 0)), c.value) << c.text;
  }
  JsonTree zero = JsonTree::parse("-0", "doc.json");
  EXPECT_TRUE(std::signbit(zero.number(zero.root())));
  // A number whose exponent the reader cannot hold is refused, not misread.
  EXPECT_EQ(errorOf("[1, 1e400]"), "doc.json: the number at byte 4 is out of range");
}

TEST(JsonTree, RefusesWhatIsNotOneWholeDocument) {
  const std::string cases[] = {"", " ", "{\"a\": 1", "[1] [2]", std::string("{}\0[]", 4), "[01]", "{'a': 1}"};
  for (const std::string& text : cases) EXPECT_EQ(errorOf(text), "doc.json: not valid JSON") << text;
}

}  // namespace
