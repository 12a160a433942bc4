#include <gtest/gtest.h>

#include "text/text.h"
#include "text_fixture.h"

namespace {

using LanguageTest = TextTest;

text::Language language(std::string_view json) { return text::buildLanguage({{"language", json}}, "en"); }

TEST_F(LanguageTest, SwitchingCallsListenersOnlyOnAChange) {
  int calls = 0;
  text::onLanguageChange([&] { ++calls; });
  text::setLanguage("Klingon");  // unknown: English, which was current already
  EXPECT_EQ(calls, 0);
  EXPECT_TRUE(text::englishIsCurrent());
  text::addLanguage(language(R"({"$language": "Zedish", "$locale": "zz", "speech": {"noMessages": "Nix."}})"));
  text::setLanguage("Zedish");
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(text::currentLocale(), "zz");
  EXPECT_EQ(text::text("speech.noMessages"), "Nix.");
  text::setLanguage("Zedish");
  EXPECT_EQ(calls, 1);
  text::setLanguage("Klingon");
  EXPECT_EQ(calls, 2);
  EXPECT_EQ(text::currentLocale(), "en");
}

TEST_F(LanguageTest, NamesEnglishFirstThenSorted) {
  text::addLanguage(language(R"({"$language": "Zedish"})"));
  text::addLanguage(language(R"({"$language": "Ardish"})"));
  EXPECT_EQ(text::languageNames(), (std::vector<std::string>{"English", "Ardish", "Zedish"}));
  // A language without a locale tag takes English's.
  text::setLanguage("Ardish");
  EXPECT_EQ(text::currentLocale(), "en");
}

TEST_F(LanguageTest, FilesOfALanguageFolder) {
  text::addLanguage(text::buildLanguage(
      {{"language", R"({"$language": "Zedish", "menus": {"a": "A"}})"},
       {"menus", R"({"b": "B"})"},
       {"words", R"({"cat": {"other": "cats", "gender": "f"}})"}},
      "en"));
  text::setLanguage("Zedish");
  EXPECT_EQ(text::text("menus.b"), "B");  // the family file replaces the family of the language file
  EXPECT_EQ(text::text("menus.a"), "menus.a");
  EXPECT_EQ(text::fillPlaceholders("{x:plural}", {{"x", "cat"}}), "cats");
}

TEST_F(LanguageTest, AnotherLanguageKeepsEnglishRulesOnlyWhereItSaysSo) {
  useLanguage(R"({"$language": "Zedish", "$locale": "en"})");
  // No $ordinals: English's suffixes. No $plural: plurals unchanged.
  // No $articles and not English: no article.
  EXPECT_EQ(text::fillPlaceholders("{n:ordinal}", {{"n", 2}}), "2nd");
  EXPECT_EQ(text::fillPlaceholders("{x:plural}", {{"x", "arrow"}}), "arrow");
  EXPECT_EQ(text::fillPlaceholders("{x:a}", {{"x", "orc"}}), "orc");
}

TEST_F(LanguageTest, ReverseLookupSearchesEveryLanguage) {
  text::addLanguage(language(R"({"$language": "Zedish", "monsters": {"names": {"Orc": "Ork"}}})"));
  // English current: English first, then the further languages.
  EXPECT_EQ(text::textKeyOf("monsters.names", "Ork"), "Orc");
  EXPECT_EQ(text::textKeyOf("grammar.he", "She"), "Female");
}

}  // namespace
