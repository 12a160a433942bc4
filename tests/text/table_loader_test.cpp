#include <gtest/gtest.h>

#include <stdexcept>

#include "text/table_loader.h"

namespace {

std::string refusal(std::string_view json) {
  try {
    text::parseFamily(json, "strings/demo.json");
  } catch (const std::runtime_error& e) {
    return e.what();
  }
  return "";
}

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

std::string deeplyNested(int depth) {
  std::string s;
  for (int i = 0; i < depth; ++i) s += "{\"a\": ";
  s += "\"x\"";
  for (int i = 0; i < depth; ++i) s += "}";
  return s;
}

TEST(TableLoader, RefusesAmbiguousOrMalformedTables) {
  struct Case {
    std::string json;
    std::string_view said;
  };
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
      {deeplyNested(100), "nest too deeply"},
  };
  for (const Case& c : cases) {
    std::string said = refusal(c.json);
    EXPECT_NE(said.find("strings/demo.json"), std::string::npos) << c.json;
    EXPECT_NE(said.find(c.said), std::string::npos) << c.json << " said: " << said;
  }
}

TEST(TableLoader, ReadsEscapesAndUnicode) {
  text::Node n = text::parseFamily(R"({"e": "q\"b\\s\/n\nt\tu\u00e9\ud83d\ude00", "raw": "é – ’", "sp": "  "})", "demo");
  EXPECT_EQ(n.member("e")->text(), "q\"b\\s/n\nt\tu\xC3\xA9\xF0\x9F\x98\x80");
  EXPECT_EQ(n.member("raw")->text(), "\xC3\xA9 \xE2\x80\x93 \xE2\x80\x99");
  EXPECT_EQ(n.member("sp")->text(), "  ");
}

TEST(TableLoader, ARefusedFileLeavesTheRestReadable) {
  std::vector<std::string> problems;
  text::Language en = text::buildEnglish({{"about", R"({"full": 3})"}, {"speech", R"({"a": "b"})"}}, &problems);
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_NE(problems[0].find("strings/about.json at full"), std::string::npos);
  ASSERT_EQ(en.table.size(), 1u);
  EXPECT_EQ(en.table.keyAt(0), "speech");
  EXPECT_THROW(text::buildEnglish({{"about", R"({"full": 3})"}}), std::runtime_error);
}

TEST(TableLoader, EnglishKeepsTheFamilyOrderAndSkipsAbsentFiles) {
  text::Language en = text::buildEnglish({{"labels", R"({"A": ["x"]})"},
                                          {"meta", R"({"$language": "English", "$locale": "en", "$plural": [["s","ses"], "bad", ["", "s"]]})"},
                                          {"about", R"({"full": "v{version}"})"}});
  ASSERT_EQ(en.table.size(), 2u);
  EXPECT_EQ(en.table.keyAt(0), "about");
  EXPECT_EQ(en.table.keyAt(1), "labels");
  ASSERT_TRUE(en.meta.plural);
  EXPECT_EQ(en.meta.plural->size(), 2u);  // the malformed rule is dropped
  EXPECT_EQ(en.locale, "en");
}

}  // namespace
