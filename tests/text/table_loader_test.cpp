/*
 * Checks how JSON files become text tables: which node kind each value turns into, which files are
 * refused and with what message, and where the limits on depth and size lie. Single families go
 * through parseFamily, whole languages through buildLanguage and buildEnglish. The tests work on
 * the returned values and never change the current language, so they need no fixture. Refusals
 * arrive as std::runtime_error, and two helpers turn them into strings that the case tables can
 * search.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "core/input_limits.h"
#include "text/table_loader.h"

namespace {

// Returns the message of the refusal, or an empty string if the file was accepted, in which the
// callers' searches find nothing and fail. Other exception types pass through and fail the test.
std::string refusal(std::string_view json) {
  try {
    text::parseFamily(json, "strings/demo.json");
  } catch (const std::runtime_error& e) {
    return e.what();
  }
  return "";
}

// The keys are deliberately out of alphabetical order: "z" must stay first. A record whose forms
// include "other" as a text becomes a plural object, and the empty string in the list still counts
// as an item.
TEST(TableLoader, ReadsNodeKindsInTableOrder) {
  text::Node n = text::parseFamily(R"({"z": "last", "a": {"one": "1", "other": "n"}, "m": ["p", ""],
                                       "g": {"x": "y"}})",
                                   "demo");
  ASSERT_EQ(n.size(), 4u);
  EXPECT_EQ(n.keyAt(0), "z");
  EXPECT_EQ(n.keyAt(3), "g");
  EXPECT_EQ(n.memberAt(0).kind(), text::NodeKind::Text);
  EXPECT_EQ(n.memberAt(1).kind(), text::NodeKind::Plural);
  EXPECT_EQ(n.memberAt(2).kind(), text::NodeKind::List);
  EXPECT_EQ(n.memberAt(2).items().size(), 2u);
  EXPECT_EQ(n.memberAt(3).kind(), text::NodeKind::Family);
}

// Wraps the innermost value in depth records, each with the single key "a": a depth of 2 gives
// {"a": {"a": "x"}}.
std::string deeplyNested(int depth, std::string_view innermost = "\"x\"") {
  std::string s;
  for (int i = 0; i < depth; ++i) s += "{\"a\": ";
  s += innermost;
  for (int i = 0; i < depth; ++i) s += "}";
  return s;
}

TEST(TableLoader, RefusesAmbiguousOrMalformedTables) {
  struct Case {
    std::string json;
    std::string_view said;
  };
  // A text named "other" makes a record a plural object, so every other member must be a plural
  // form holding a text. Without such a text the record is a family, and there a member named
  // "one" or "other" is refused. A list counts as a level too, so a list inside the maximum number
  // of records is one level too deep.
  const Case cases[] = {
      // A family with a text named "other" would be read as a plural object.
      {R"({"g": {"other": "x", "title": "y"}})", "at g: the plural object has a member \"title\""},
      {R"({"g": {"one": "x", "title": "y"}})", "at g: the family member \"one\" is named like a plural form"},
      {R"({"g": {"other": {"deep": "x"}}})", "the family member \"other\""},
      {R"({"p": {"one": {"x": "y"}, "other": "z"}})", "at p: the plural object has a member \"one\""},
      {R"({"a.b": "x"})", "the key \"a.b\" holds a \".\""},
      {R"({"a": "x", "a": "y"})", "the key \"a\" appears twice"},
      {R"({"a": 3})", "at a: a number is not a text"},
      {R"({"long family name": {"nested key": {"k": true}}})", "at long family name.nested key.k: a flag is not a text"},
      {R"({"a": ["x", 2]})", "a number is not a text"},
      {R"({"a": [["x"]]})", "lists hold texts only"},
      {R"({"a": [{"x": "y"}]})", "lists hold texts only"},
      {R"({"a": null})", "null is not a text"},
      {R"(["x"])", "the file must hold a record"},
      {R"({"a": "x")", "not valid JSON"},
      {R"({"a": "x"} {)", "not valid JSON"},
      {R"({"a": "x",})", "not valid JSON"},
      {"{\"a\": \"\xC3(\"}", "ill-formed UTF-8"},
      {"{\"a\": \"tab\there\"}", "not valid JSON"},   // a raw control character
      {R"({"a": "\ud800"})", "low surrogate"},
      {R"({"a": "\q"})", "an escape"},
      // The file's own record is the first level.
      {deeplyNested(core::kMaxInputDepth + 1), "records and lists nest too deeply"},
      {deeplyNested(core::kMaxInputDepth, "[\"x\"]"), "records and lists nest too deeply"},
      {deeplyNested(75000), "records and lists nest too deeply"},
  };
  for (const Case& c : cases) {
    std::string said = refusal(c.json);
    // Each refusal must name the file, whatever the problem was.
    EXPECT_NE(said.find("strings/demo.json"), std::string::npos) << c.json;
    EXPECT_NE(said.find(c.said), std::string::npos) << c.json << " said: " << said;
  }
}

TEST(TableLoader, ReadsRecordsAndListsUpToTheDepthBound) {
  for (std::string_view innermost : {"\"x\"", "[\"x\"]"}) {
    // A list uses up one level itself, so one record fewer fits around it.
    int records = core::kMaxInputDepth - (innermost[0] == '[' ? 1 : 0);
    text::Node root = text::parseFamily(deeplyNested(records, innermost), "demo");
    const text::Node* n = &root;
    // Starts at 1 because the root is already the first record; the loop ends on the innermost
    // record, whose "a" holds the value.
    for (int i = 1; i < records; ++i) n = n->member("a");
    ASSERT_NE(n->member("a"), nullptr);
    EXPECT_EQ(n->member("a")->kind(), innermost[0] == '[' ? text::NodeKind::List : text::NodeKind::Text);
  }
}

TEST(TableLoader, RefusesIllFormedUtf8NamingTheFileAndPlace) {
  // Each sequence sits in the text of "k", starting at byte 7.
  const std::string bad[] = {
      "\xF5\x80\x80\x80", "\xF8\x88\x80\x80\x80", "\xFF", "\xFE",  // lead bytes no character starts with
      "\xC0\xAF", "\xC1\xBF", "\xE0\x80\xAF", "\xF0\x80\x80\xAF",   // overlong forms
      "\xED\xA0\x80", "\xED\xBF\xBF",                                // surrogates
      "\xF4\x90\x80\x80",                                            // past U+10FFFF
      "\x80", "\xE2\x82", "\xE2\x82x",                                  // stray or cut short
  };
  for (const std::string& seq : bad) {
    std::string said = refusal("{\"k\": \"" + seq + "\"}");
    // The place reported is where the sequence starts, not where it breaks: for E2 82 followed by
    // x it is byte 7, although the x is at byte 9.
    EXPECT_NE(said.find("strings/demo.json at k: not valid JSON: ill-formed UTF-8 at byte 7"), std::string::npos)
        << said;
  }
  // Characters at the edges of the valid ranges: the last of one byte, the first of two, three and
  // four bytes, the neighbours on both sides of the surrogates, and U+10FFFF.
  const std::string good[] = {"\x7F", "\xC2\x80", "\xE0\xA0\x80", "\xED\x9F\xBF", "\xEE\x80\x80",
                              "\xF0\x90\x80\x80", "\xF4\x8F\xBF\xBF"};
  for (const std::string& seq : good)
    EXPECT_EQ(text::parseFamily("{\"k\": \"" + seq + "\"}", "demo").member("k")->text(), seq);
}

// The text so far ends in a comma, so each check completes it with one more member. The unique key
// makes 80001 members; repeating "k0" puts the duplicate as far as possible from its first use.
TEST(TableLoader, FindsARepeatedKeyAmongMany) {
  std::string json = "{";
  for (int i = 0; i < 80000; ++i) json += "\"k" + std::to_string(i) + "\": \"v\", ";
  EXPECT_EQ(text::parseFamily(json + "\"last\": \"v\"}", "demo").size(), 80001u);
  EXPECT_NE(refusal(json + "\"k0\": \"v\"}").find("the key \"k0\" appears twice"), std::string::npos);
}

TEST(TableLoader, RefusesAFileOfTooManyValues) {
  std::string json = "{\"many\": [";
  // The loop writes as many strings as the limit allows and the next line adds one more, so the
  // list alone exceeds it.
  for (uint32_t i = 0; i < core::kMaxInputElements; ++i) json += "\"\",";
  json += "\"\"]}";
  EXPECT_NE(refusal(json).find("more than 4000000 values"), std::string::npos);
}

// Returns the message of the refusal, or "(read)" if the files were accepted, which then shows up
// in the failure output.
std::string languageRefusal(const std::vector<text::SourceFile>& files) {
  try {
    text::buildLanguage(files, "en");
  } catch (const std::runtime_error& e) {
    return e.what();
  }
  return "(read)";
}

TEST(TableLoader, ALanguageFileRefusesRepeatedKeysAndDeepFamilies) {
  // The members follow a comma, so they must not be empty or the record would end in a stray
  // comma.
  auto inLanguage = [](const std::string& members) { return "{\"$language\": \"Elvish\", " + members + "}"; };
  struct Case {
    std::string language;
    std::string words;
    std::string said;
  };
  // Where one file is meant to fail, the other is harmless, so the file name in the message shows
  // which one was refused. The same duplicate rule holds for families, for keys within them and
  // for the "$" keys.
  const Case cases[] = {
      {inLanguage(R"("g": {"a": "1"}, "g": {"b": "2"})"), "{}", "language.json: the key \"g\" appears twice"},
      {inLanguage(R"("g": {"a": "1", "a": "2"})"), "{}", "language.json: the key \"a\" appears twice in g"},
      {inLanguage(R"("$locale": "el", "$locale": "en")"), "{}", "language.json: the key \"$locale\" appears twice"},
      {inLanguage(R"("g": {})"), R"({"w": {}, "w": {}})", "words.json: the key \"w\" appears twice"},
      // The language file's record is the first level, the family the second.
      {inLanguage("\"g\": " + deeplyNested(core::kMaxInputDepth)), "{}", "language.json: arrays and records nest too deeply"},
      {inLanguage("\"g\": " + deeplyNested(75000)), "{}", "language.json: arrays and records nest too deeply"},
  };
  for (const Case& c : cases) {
    std::string said = languageRefusal({{"language", c.language}, {"words", c.words}});
    EXPECT_NE(said.find(c.said), std::string::npos) << c.language.substr(0, 60) << " said: " << said;
  }
  // One level less than the refused case above: the language record plus the family's records
  // exactly reach the bound, and the table must still be readable.
  text::Language deepest =
      text::buildLanguage({{"language", inLanguage("\"g\": " + deeplyNested(core::kMaxInputDepth - 1))}}, "en");
  EXPECT_NE(text::findPath(deepest.table, "g.a.a"), nullptr);
}

TEST(TableLoader, ReadsEscapesAndUnicode) {
  text::Node n = text::parseFamily(R"({"e": "q\"b\\s\/n\nt\tu\u00e9\ud83d\ude00", "raw": "é – ’", "sp": "  "})", "demo");
  EXPECT_EQ(n.member("e")->text(), "q\"b\\s/n\nt\tu\xC3\xA9\xF0\x9F\x98\x80");
  EXPECT_EQ(n.member("raw")->text(), "\xC3\xA9 \xE2\x80\x93 \xE2\x80\x99");
  EXPECT_EQ(n.member("sp")->text(), "  ");
}

TEST(TableLoader, ARefusedFileLeavesTheRestReadable) {
  std::vector<std::string> problems;
  // With a list for problems, a refused file adds its message there and the remaining files are
  // still read. Without one, as in the last check, the refusal is thrown.
  text::Language en = text::buildEnglish({{"about", R"({"full": 3})"}, {"speech", R"({"a": "b"})"}}, &problems);
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_NE(problems[0].find("strings/about.json at full"), std::string::npos);
  ASSERT_EQ(en.table.size(), 1u);
  EXPECT_EQ(en.table.keyAt(0), "speech");
  EXPECT_THROW(text::buildEnglish({{"about", R"({"full": 3})"}}), std::runtime_error);
}

TEST(TableLoader, EnglishKeepsTheFamilyOrderAndSkipsAbsentFiles) {
  // The files are given in the order labels, meta, about, yet the table holds about before labels.
  // The meta file supplies the name, locale and rules and does not become a family.
  text::Language en = text::buildEnglish({{"labels", R"({"A": ["x"]})"},
                                          {"meta", R"({"$language": "English", "$locale": "en", "$plural": [["s","ses"], "bad", ["", "s"]]})"},
                                          {"about", R"({"full": "v{version}"})"}});
  ASSERT_EQ(en.table.size(), 2u);
  EXPECT_EQ(en.table.keyAt(0), "about");
  EXPECT_EQ(en.table.keyAt(1), "labels");
  // Stops here if no rules were read, since the next line dereferences them.
  ASSERT_TRUE(en.meta.plural);
  EXPECT_EQ(en.meta.plural->size(), 2u);  // the malformed rule is dropped
  EXPECT_EQ(en.locale, "en");
}

}  // namespace
