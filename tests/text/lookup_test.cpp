#include <gtest/gtest.h>

#include "text/text.h"
#include "text_fixture.h"

using text::Params;

namespace {

// English rules behind a few keys of our own; "Testish" has no articles,
// so these tests keep to lookups and plain placeholders.
constexpr std::string_view kKeys = R"({
  "$language": "Testish", "$locale": "en",
  "demo": {
    "title": "{name} the {word}",
    "greeting": "Hello, {name}.",
    "empty": "",
    "spaced": "  padded ",
    "arrows": {"one": "one arrow", "other": "{count} arrows"},
    "onlyOther": {"other": "some", "two": "a pair"},
    "list": ["x", "y"],
    "group": {"inner": "deep"}
  },
  "monsters": {"names": {"Were-rat": "Wererat", "Dire Wolf": "Dire Wolf"}}
})";

class LookupTest : public TextTest {
 protected:
  void SetUp() override {
    TextTest::SetUp();
    useLanguage(kKeys);
  }
};

TEST_F(LookupTest, MissingKeysSpeakAsTheirKey) {
  EXPECT_EQ(text::text("no.such.key"), "no.such.key");
  EXPECT_EQ(text::text("demo.group"), "demo.group");  // a family is not a text
  EXPECT_EQ(text::text("demo.list"), "demo.list");
  EXPECT_EQ(text::text("demo.greeting.deeper"), "demo.greeting.deeper");
  EXPECT_EQ(text::textOr("monsters.names", "Zork"), "Zork");
  EXPECT_EQ(text::tryText("monsters.names", "Zork"), std::nullopt);
  // A missing key is returned unfilled.
  EXPECT_EQ(text::text("no.{name}", Params{{"name", "Kara"}}), "no.{name}");
}

TEST_F(LookupTest, FindsTextsAndKeepsTheirSpaces) {
  EXPECT_EQ(text::text("demo.greeting", Params{{"name", "Kara"}}), "Hello, Kara.");
  EXPECT_EQ(text::text("demo.spaced"), "  padded ");
  EXPECT_EQ(text::tryText("demo", "empty"), std::optional<std::string>(""));
  EXPECT_EQ(text::textOr("monsters.names", "Were-rat"), "Wererat");
  EXPECT_EQ(text::text("demo.group.inner"), "deep");
}

TEST_F(LookupTest, CurrentLanguageFirstThenEnglish) {
  // "grammar" is only in English; "demo" only in Testish.
  EXPECT_EQ(text::text("grammar.listAnd"), " and ");
  EXPECT_EQ(text::text("grammar.possessive", Params{{"name", "Ann"}}), "Ann's");
  text::setLanguage("English");
  EXPECT_EQ(text::text("demo.greeting"), "demo.greeting");
}

TEST_F(LookupTest, KeysWithDotsInsideNameFamiliesAreAbsent) {
  EXPECT_EQ(text::textOr("demo", "group.inner"), "group.inner");
  EXPECT_EQ(text::tryText("demo", "group.inner"), std::nullopt);
  EXPECT_TRUE(text::textListFor("demo", "list.0").empty());
}

TEST_F(LookupTest, PluralObjectsFollowCount) {
  struct Case {
    Params params;
    std::string want;
  };
  const Case cases[] = {
      {{}, "{count} arrows"},  // no count counts as 0, and leaves {count} unfilled
      {{{"count", 0}}, "0 arrows"},
      {{{"count", 1}}, "one arrow"},
      {{{"count", 2}}, "2 arrows"},
      {{{"count", "1"}}, "one arrow"},  // read as a number
      {{{"count", "lots"}}, "lots arrows"},  // not a number: the "other" form
      {{{"count", 1.5}}, "1.5 arrows"},
  };
  for (const Case& c : cases) EXPECT_EQ(text::text("demo.arrows", c.params), c.want);
  // A category the object lacks falls back to "other".
  EXPECT_EQ(text::text("demo.onlyOther", Params{{"count", 1}}), "some");
}

TEST_F(LookupTest, NodesListsAndKeys) {
  ASSERT_NE(text::textNode("demo.list"), nullptr);
  EXPECT_EQ(text::textNode("demo.list")->kind(), text::NodeKind::List);
  EXPECT_EQ(text::textNode("demo.arrows")->kind(), text::NodeKind::Plural);
  EXPECT_EQ(text::textNode("nope"), nullptr);
  EXPECT_EQ(text::textList("demo.list"), (std::vector<std::string>{"x", "y"}));
  EXPECT_TRUE(text::textList("demo.greeting").empty());
  // textKeys always reads English.
  EXPECT_TRUE(text::textKeys("demo").empty());
  EXPECT_EQ(text::textKeys("grammar.his"), (std::vector<std::string>{"Male", "Female", "Neutral"}));
}

TEST_F(LookupTest, ReverseLookupOfAKey) {
  EXPECT_EQ(text::textKeyOf("monsters.names", "Wererat"), "Were-rat");
  EXPECT_EQ(text::textKeyOf("monsters.names", "Gloop"), "Gloop");
  EXPECT_EQ(text::textKeyOf("grammar.he", "She"), "Female");  // found in English behind
}

TEST_F(LookupTest, TemplateMatching) {
  struct Case {
    std::string_view text;
    bool matches;
  };
  const Case cases[] = {
      {"Bob the Brave", true},      {"  Bob the Brave ", true}, {"Bob the", false},
      {" the Brave", false},        {"Bob the Brave the Bold", true}, {"Bob\nJr the Brave", true},
      {"Bob a Brave", false},       {"", false},
  };
  for (const Case& c : cases) EXPECT_EQ(text::textMatches("demo.title", c.text), c.matches) << c.text;
  // A plural object matches through its count-0 form; a missing key never.
  EXPECT_TRUE(text::textMatches("demo.arrows", "7 arrows"));
  EXPECT_FALSE(text::textMatches("demo.arrows", "one arrow"));
  EXPECT_FALSE(text::textMatches("demo.nothing", "demo.nothing"));
}

TEST_F(LookupTest, JoinsListsWithoutASerialComma) {
  EXPECT_EQ(text::joinList({}), "");
  EXPECT_EQ(text::joinList({"a"}), "a");
  EXPECT_EQ(text::joinList({"a", "b"}), "a and b");
  EXPECT_EQ(text::joinList({"a", "b", "c"}), "a, b and c");
  EXPECT_EQ(text::joinList({"a", "b", "c", "d"}), "a, b, c and d");
}

}  // namespace
