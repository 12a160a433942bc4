/*
 * Checks that JSON text and in-memory values are held to the same bounds on nesting and on the
 * number of values, both when read and when written. The helpers build a document of an exact size
 * either as text or as a value, so a case can sit right on a bound or one past it. Text at the
 * bound must read and dump back unchanged, while text past it must be refused with a message that
 * says why. The writer is then given values built in memory, and must refuse those the reader
 * would not take back.
 */
#include "core/bounded_json.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "core/input_limits.h"

namespace {

using nlohmann::ordered_json;

// levels arrays (or records under "k") inside each other, as text.
std::string nestedText(int levels, bool records = false) {
  std::string s;
  // Two levels give [[0]], or {"k":{"k":0}} for records. The innermost 0 is not a level, so a text
  // of kMaxInputDepth levels is still read.
  for (int i = 0; i < levels; ++i) s += records ? "{\"k\":" : "[";
  s += "0";
  for (int i = 0; i < levels; ++i) s += records ? "}" : "]";
  return s;
}

// The same as a value, built without recursion.
ordered_json nestedValue(int levels, bool records = false) {
  ordered_json root = records ? ordered_json::object() : ordered_json::array();
  ordered_json* at = &root;
  // The root is already the first level, so the loop adds levels - 1 more. Each container gets its
  // only child before at moves into it, so no later insertion can move what at points to.
  for (int i = 1; i < levels; ++i) {
    ordered_json inner = records ? ordered_json::object() : ordered_json::array();
    if (records) {
      (*at)["k"] = std::move(inner);
      at = &(*at)["k"];
    } else {
      at->push_back(std::move(inner));
      at = &at->back();
    }
  }
  if (records) (*at)["k"] = 0;
  else at->push_back(0);
  return root;
}

// An array holding count values in all, itself included.
std::string arrayOfValues(uint32_t count) {
  std::string s = "[";
  // The array counts as one value, so the loop starts at 1: a count of 3 gives [0,0].
  for (uint32_t i = 1; i < count; ++i) s += i > 1 ? ",0" : "0";
  return s + "]";
}

// Returns the reader's message, or "(read)" if the text was accepted, which matches none of the
// expected messages. An exception that is not a runtime_error escapes and fails the test.
std::string refusal(std::string_view text) {
  try {
    core::parseBoundedJson(text);
  } catch (const std::runtime_error& e) {
    return e.what();
  }
  return "(read)";
}

TEST(BoundedJson, ReadsDocumentsInKeyOrder) {
  // Keys in falling order, and enough of them that a search of the earlier
  // keys for each new one would take seconds.
  std::string many = "{";
  for (int i = 79999; i >= 0; --i) many += "\"k" + std::to_string(i) + "\":" + std::to_string(i) + (i ? "," : "}");
  const std::string texts[] = {
      R"({"zeta":1,"alpha":[true,null,"té"],"mid":{"b":-0.5,"a":18446744073709551615}})",
      R"([[],{},"",0])",
      R"("plain text")",
      many,
      nestedText(core::kMaxInputDepth),
      nestedText(core::kMaxInputDepth, true),
  };
  // Comparing the dump with the source checks key order and values at once, which is why the texts
  // are written without spaces.
  for (const std::string& text : texts) EXPECT_EQ(core::parseBoundedJson(text).dump(), text) << text.substr(0, 60);
}

TEST(BoundedJson, RefusesPastTheBoundsWhileReading) {
  struct Case {
    std::string text;
    std::string said;
  };
  // k0 to k99, then k0 again, so the repeat is of the earliest key with many others in between.
  std::string manyKeys = "{";
  for (int i = 0; i < 100; ++i) manyKeys += "\"k" + std::to_string(i) + "\":0,";
  manyKeys += "\"k0\":1}";
  const Case cases[] = {
      {nestedText(core::kMaxInputDepth + 1), "nest too deeply"},
      {nestedText(core::kMaxInputDepth + 1, true), "nest too deeply"},
      {nestedText(75000), "nest too deeply"},
      {arrayOfValues(core::kMaxInputElements + 1), "more than 4000000 values"},
      {R"({"a": 1, "b": 2, "a": 3})", "the key \"a\" appears twice"},
      {R"({"party": {"members": [{}, {"x": 1, "x": 2}]}})", "the key \"x\" appears twice in party.members[1]"},
      {manyKeys, "the key \"k0\" appears twice"},
      {"", "not valid JSON"},
      {"[1,]", "not valid JSON"},
      {"{\"a\": 1} x", "not valid JSON"},
      {"\"\xFF\"", "not valid JSON"},
      {"[1e400]", "not valid JSON"},
  };
  for (const Case& c : cases) {
    std::string said = refusal(c.text);
    EXPECT_NE(said.find(c.said), std::string::npos) << c.text.substr(0, 40) << " said: " << said;
  }
  // Exactly at the bound the text is read; size() leaves out the array itself, hence one less.
  EXPECT_EQ(core::parseBoundedJson(arrayOfValues(core::kMaxInputElements)).size(), core::kMaxInputElements - 1);
}

TEST(BoundedJson, WritesOnlyWhatItWouldReadBack) {
  // Built in memory, far deeper than any reader takes: refused without
  // walking it recursively.
  ordered_json deep = nestedValue(75000);
  EXPECT_THROW(core::dumpBoundedJson(deep), std::runtime_error);

  for (bool records : {false, true}) {
    EXPECT_THROW(core::checkBoundedJson(nestedValue(core::kMaxInputDepth + 1, records)), std::runtime_error);
    std::string text = core::dumpBoundedJson(nestedValue(core::kMaxInputDepth, records));
    EXPECT_EQ(text, nestedText(core::kMaxInputDepth, records));
  }
  // The deepest level may be an empty container, which still counts.
  ordered_json emptyAtTheEnd = nestedValue(core::kMaxInputDepth);
  ordered_json* at = &emptyAtTheEnd;
  while (!at->empty() && at->back().is_array()) at = &at->back();
  at->push_back(ordered_json::object());
  EXPECT_THROW(core::checkBoundedJson(emptyAtTheEnd), std::runtime_error);

  ordered_json wide = ordered_json::array();
  // The array plus kMaxInputElements - 1 zeros is exactly the bound; one more zero passes it.
  for (uint32_t i = 1; i < core::kMaxInputElements; ++i) wide.push_back(0);
  EXPECT_NO_THROW(core::checkBoundedJson(wide));
  wide.push_back(0);
  EXPECT_THROW(core::checkBoundedJson(wide), std::runtime_error);

  // JSON has no binary type, so this value could not come back from text as what it was.
  EXPECT_THROW(core::dumpBoundedJson(ordered_json::binary({1, 2})), std::runtime_error);
}

}  // namespace
