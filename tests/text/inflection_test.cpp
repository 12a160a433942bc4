#include <gtest/gtest.h>

#include "text/inflection.h"
#include "text/placeholders.h"
#include "text_fixture.h"

namespace {

using text::fillPlaceholders;

// A small language with a dictionary, gendered articles, compound words
// and its head word last, to drive the hooks English leaves unused.
constexpr std::string_view kWordy = R"({
  "$language": "Wordy", "$locale": "en",
  "$articles": {"m": "le", "f": "la", "other": "l'"},
  "$plural": [["us", "i"], ["", "en"]],
  "$ordinals": {"one": "er", "other": "e"},
  "$compounds": true,
  "$head": "last",
  "$words": {
    "cat": {"other": "cats", "gender": "f", "acc": "catte"},
    "dog": {"other": "doggies", "gender": "m"},
    "Rat": {"other": "Ratten"},
    "sea lion": {"other": "sea lions", "gender": "m"},
    "notARecord": "ignored",
    "stone": {"gender": "n", "acc": "stoon"}
  }
})";

class InflectionTest : public TextTest {
 protected:
  void SetUp() override {
    TextTest::SetUp();
    useLanguage(kWordy);
  }
};

TEST_F(InflectionTest, DictionaryForms) {
  struct Case {
    std::string_view tmpl;
    text::Params params;
    std::string want;
  };
  const Case cases[] = {
      {"{x:plural}", {{"x", "cat"}}, "cats"},
      {"{x:plural}", {{"x", "Cat"}}, "Cats"},             // case adapted to the word
      {"{x:plural}", {{"x", "rat"}}, "ratten"},           // case-insensitive key, form lowered
      {"{x:plural}", {{"x", "Rat"}}, "Ratten"},           // exact key: form as written
      {"{x:plural}", {{"x", "bobcat"}}, "bobcats"},       // an ending, compounds allowed
      {"{x:plural}", {{"x", "black cat"}}, "black cats"},  // word by word
      {"{x:plural}", {{"x", "Sea Lion"}}, "Sea lions"},   // the whole phrase, case adapted
      {"{x:plural}", {{"x", "cactus"}}, "cacti"},         // suffix rules after the dictionary
      {"{x:plural}", {{"x", "tree"}}, "treeen"},
      {"{x:plural}", {{"x", "cat"}, {"count", 1}}, "cat"},
      {"{x:acc}", {{"x", "the cat and the stone"}}, "the catte and the stoon"},
      {"{x:acc}", {{"x", "dog"}}, "dog"},                 // no such form: unchanged
      {"{x:gender}", {{"x", "cat"}}, "cat"},              // gender is never a form
      {"{x:notARecord}", {{"x", "notARecord"}}, "notARecord"},
      {"{n:ordinal}", {{"n", 1}}, "1er"},
      {"{n:ordinal}", {{"n", 2}}, "2e"},                  // no "two" suffix: other
  };
  for (const Case& c : cases) EXPECT_EQ(fillPlaceholders(c.tmpl, c.params), c.want) << c.tmpl;
}

TEST_F(InflectionTest, GenderAndArticles) {
  EXPECT_EQ(text::genderOf("cat"), std::optional<std::string>("f"));
  EXPECT_EQ(text::genderOf(" Sea lion "), std::optional<std::string>("m"));  // the whole phrase
  EXPECT_EQ(text::genderOf("big sea lion"), std::nullopt);  // a phrase entry is not a word
  EXPECT_EQ(text::genderOf("dog cat"), std::optional<std::string>("f"));       // head word last
  EXPECT_EQ(text::genderOf("tree"), std::nullopt);
  EXPECT_EQ(fillPlaceholders("{x:a}", {{"x", "cat"}}), "la cat");
  EXPECT_EQ(fillPlaceholders("{x:a}", {{"x", "dog"}}), "le dog");
  EXPECT_EQ(fillPlaceholders("{x:a}", {{"x", "tree"}}), "l' tree");
  EXPECT_EQ(fillPlaceholders("{x:a}", {{"x", "stone"}}), "l' stone");  // gender without an article: other
  // "@" inflects to the gender of another parameter.
  useLanguage(R"({"$language": "Wordy2", "$words": {"big": {"f": "grande", "m": "grand"},
                  "cat": {"gender": "f"}}})");
  EXPECT_EQ(fillPlaceholders("{adj:@noun} {noun}", {{"adj", "big"}, {"noun", "cat"}}), "grande cat");
  EXPECT_EQ(fillPlaceholders("{adj:@noun}", {{"adj", "big"}, {"noun", "tree"}}), "big");
}

TEST_F(InflectionTest, TrimsUnicodeSpaces) {
  EXPECT_EQ(text::trimSpace("\xC2\xA0 cat\t\xE2\x80\x83"), "cat");
  EXPECT_EQ(text::trimSpace("\xEF\xBB\xBF"), "");
}

}  // namespace
