// The flat JSON tree reads texts and keys in place from its own copy of the
// document: every escape must still decode, every value must outlive the
// text it came from, and a broken document must give nothing.
#include <gtest/gtest.h>

#include <string>

#include "core/json_tree.h"

namespace {

using db::JsonTree;

TEST(JsonTree, TextsDecodeTheirEscapes) {
  struct Case {
    const char* json;
    const char* text;
  };
  const Case cases[] = {
      {R"(["plain"])", "plain"},
      {R"([""])", ""},
      {R"(["tab\tand \"quotes\" and \\"])", "tab\tand \"quotes\" and \\"},
      {R"(["\u00e9t\u00e9"])", "\xC3\xA9t\xC3\xA9"},
      {R"(["\ud83d\ude00 after"])", "\xF0\x9F\x98\x80 after"},
      {R"(["a\/b\nc"])", "a/b\nc"},
      {"[\"\xC3\xA9t\xC3\xA9 as it stands\"]", "\xC3\xA9t\xC3\xA9 as it stands"},
  };
  for (const Case& c : cases) {
    auto tree = JsonTree::parse(std::string(c.json));  // the text is gone once parsed
    ASSERT_TRUE(tree) << c.json;
    JsonTree::Id item = tree->element(tree->root(), 0);
    ASSERT_EQ(tree->kind(item), JsonTree::Kind::String) << c.json;
    EXPECT_EQ(tree->string(item), c.text) << c.json;
  }
}

TEST(JsonTree, KeysAreFoundByTheirDecodedNames) {
  auto tree = JsonTree::parse(std::string(R"([{"k\u0065y": 1, "other": "x"}, {"other": "y", "key": 2}])"));
  ASSERT_TRUE(tree);
  JsonTree::Id first = tree->element(tree->root(), 0);
  JsonTree::Id second = tree->element(tree->root(), 1);
  EXPECT_EQ(tree->number(tree->find(first, "key")), 1);
  EXPECT_EQ(tree->number(tree->find(second, "key")), 2);
  EXPECT_EQ(tree->string(tree->find(first, "other")), "x");
  EXPECT_EQ(tree->string(tree->find(second, "other")), "y");
  EXPECT_EQ(tree->find(first, "missing"), JsonTree::kNone);
}

TEST(JsonTree, BrokenDocumentsGiveNothing) {
  const char* cases[] = {"", "   ", "[1, ]", R"({"a": })", R"(["unterminated)", "{} {}", R"(["bad \q escape"])",
                         "[1] trailing"};
  for (const char* json : cases) EXPECT_FALSE(JsonTree::parse(json)) << json;
}

}  // namespace
