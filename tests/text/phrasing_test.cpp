/*
 * Checks the phrases built from an actor or an item: possessives, pronouns, articles and item
 * lists. Two small types implement the phrasing interfaces from plain fields, so a test chooses
 * the exact name, gender, flags or stack size that the text functions read back. English is
 * current throughout except in the test that installs another language to show that an article
 * does not follow it.
 */
#include <gtest/gtest.h>

#include "text/phrasing.h"
#include "text_fixture.h"

namespace {

// named alone removes the definite article: Grak is named but no hero and gets "", while the plain
// goblin gets " The ".
struct Actor : text::PhrasedActor {
  std::string name;
  Gender gender = Gender::Neutral;
  bool hero = false;
  bool named = false;
  Actor(std::string n, Gender g, bool h = false, bool nm = false) : name(std::move(n)), gender(g), hero(h), named(nm) {}
  std::string textName() const override { return name; }
  Gender textGender() const override { return gender; }
  bool textIsPlayerCharacter() const override { return hero; }
  bool textNamed() const override { return named; }
};

struct Item : text::PhrasedItem {
  std::string name;
  int32_t inStack = 1;
  Item(std::string n, int32_t s = 1) : name(std::move(n)), inStack(s) {}
  std::string textName() const override { return name; }
  int32_t textInStack() const override { return inStack; }
};

using PhrasingTest = TextTest;

// Names are trimmed before the ending is chosen, so " Ann " gives "Ann's". Only a lower-case final
// s takes the bare apostrophe: "Charles" does, "JAMES" does not.
TEST_F(PhrasingTest, PossessiveNames) {
  EXPECT_EQ(text::possessiveName(Actor("Charles", Gender::Male)), "Charles'");
  EXPECT_EQ(text::possessiveName(Actor("JAMES", Gender::Male)), "JAMES's");
  EXPECT_EQ(text::possessiveName(Actor(" Ann ", Gender::Female)), "Ann's");
  EXPECT_EQ(text::trimmedName(Actor("\tAnn \n", Gender::Female)), "Ann");
}

TEST_F(PhrasingTest, PronounsByGenderAndHeroesByName) {
  struct Case {
    Gender gender;
    const char *his, *him, *he, *sex;
  };
  // The words carry their own spaces on both sides. Neutral has no sex word and yields a single
  // space, not two.
  const Case cases[] = {
      {Gender::Male, " his ", " him ", " He ", " Male "},
      {Gender::Female, " her ", " her ", " She ", " Female "},
      {Gender::Neutral, " its ", " it ", " It ", " "},
      {static_cast<Gender>(7), " its ", " it ", " It ", " "},  // a number that names no gender
  };
  for (const Case& c : cases) {
    Actor goblin("goblin", c.gender);
    EXPECT_EQ(text::possessivePronoun(goblin), c.his);
    EXPECT_EQ(text::objectPronoun(goblin), c.him);
    EXPECT_EQ(text::subjectPronoun(goblin), c.he);
    EXPECT_EQ(text::sexWord(goblin), c.sex);
  }
  // The leading space is trimmed before the padding goes on, so the result is " Ann's " with one
  // space in front.
  Actor ann(" Ann", Gender::Female, true, true);
  EXPECT_EQ(text::possessivePronoun(ann), " Ann's ");
  EXPECT_EQ(text::objectPronoun(ann), " Ann ");
  EXPECT_EQ(text::subjectPronoun(ann), " Ann ");
  EXPECT_EQ(text::sexWord(ann), " ");
  EXPECT_EQ(text::genderKey(ann), "Female");
}

TEST_F(PhrasingTest, Articles) {
  EXPECT_EQ(text::definiteArticle(Actor("goblin", Gender::Male)), " The ");
  EXPECT_EQ(text::definiteArticle(Actor("Grak", Gender::Male, false, true)), "");
  EXPECT_EQ(text::definiteArticle(true), "");
  // The first letter decides, in either case, so "hour" takes " a ". An empty word or a leading
  // digit gives no article and no spaces.
  const std::pair<const char*, const char*> cases[] = {
      {"", ""}, {"3 arrows", ""}, {"apple", " an "}, {"Sword", " a "}, {"Orc", " an "}, {"hour", " a "}};
  for (const auto& [word, want] : cases) EXPECT_EQ(text::spacedArticle(word), want) << word;
}

TEST_F(PhrasingTest, SpacedArticleIgnoresTheCurrentLanguage) {
  useLanguage(R"({"$language": "Testish", "$articles": {"other": "un"}})");
  EXPECT_EQ(text::spacedArticle("apple"), " an ");
}

TEST_F(PhrasingTest, ItemLists) {
  // A lone item is listed without an article; from two items on, each name gets one unless it
  // starts with a digit.
  Item sword("sword"), axe("axe"), arrows("3 Arrows", 3), dagger("dagger"), one("1 Arrow", 1);
  EXPECT_EQ(text::itemList({}), "");
  EXPECT_EQ(text::itemList({&sword}), "sword");
  EXPECT_EQ(text::itemList({&arrows}), "3 Arrows");
  EXPECT_EQ(text::itemList({&sword, &axe}), "a sword and an axe");
  EXPECT_EQ(text::itemList({&arrows, &dagger}), "3 Arrows and a dagger");
  EXPECT_EQ(text::itemList({&sword, &axe, &arrows}), "a sword, an axe and 3 Arrows");
  // A stack of one is a single item; its name starts with a digit, so no article.
  EXPECT_EQ(text::itemList({&one, &sword}), "1 Arrow and a sword");
}

}  // namespace
