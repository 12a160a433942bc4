// Checks of the shipped English table itself.
#include <gtest/gtest.h>

#include <set>

#include "core/embedded.h"
#include "text/table_loader.h"
#include "text/text.h"
#include "text_fixture.h"

namespace {

using StringTableTest = TextTest;

// Counts the texts of a node: plain texts, plural forms and list items.
struct Tally {
  // A plural object adds one to plurals however many forms it holds, while a list adds one to
  // lists and its length to items.
  int texts = 0, plurals = 0, lists = 0, items = 0;
};
// Adds to the tally it is given and never clears it, so each count needs a fresh Tally.
void tally(const text::Node& n, Tally& t) {
  switch (n.kind()) {
    case text::NodeKind::Text: ++t.texts; break;
    case text::NodeKind::Plural: ++t.plurals; break;
    case text::NodeKind::List: ++t.lists; t.items += static_cast<int>(n.items().size()); break;
    case text::NodeKind::Family:
      for (size_t i = 0; i < n.size(); ++i) tally(n.memberAt(i), t);
  }
}

// The table must be a subsequence of the family order: families may be absent, but those present
// may not swap places.
TEST_F(StringTableTest, LoadsEveryFileInFamilyOrder) {
  const text::Language& en = text::english();
  // gtest evaluates the streamed message only when the check fails, so front() is never called on
  // an empty list.
  EXPECT_TRUE(text::englishTableProblems().empty()) << text::englishTableProblems().front();
  EXPECT_EQ(en.name, "English");
  EXPECT_EQ(en.locale, "en");
  const auto& order = text::familyOrder();
  ASSERT_EQ(order.size(), 31u);
  // This index only moves forward. With the order A, B, C, a table of A, C passes by skipping B; a
  // table of C, A fails, because the search for A starts at C and runs off the end.
  size_t at = 0;
  for (size_t i = 0; i < en.table.size(); ++i) {
    while (at < order.size() && order[at] != en.table.keyAt(i)) ++at;
    EXPECT_LT(at, order.size()) << en.table.keyAt(i) << " is out of order";
  }
  // Every family file that exists was read.
  for (std::string_view f : order) {
    // A family in the order may have no file, so only names with an embedded file must appear in
    // the table.
    if (embeddedFile("strings/" + std::string(f) + ".json")) {
      EXPECT_NE(en.table.member(f), nullptr) << f;
    }
  }
}

TEST_F(StringTableTest, GrammarFamilyIsExact) {
  const std::pair<const char*, const char*> texts[] = {
      {"grammar.his.Male", "his"},   {"grammar.his.Female", "her"},  {"grammar.his.Neutral", "its"},
      {"grammar.him.Male", "him"},   {"grammar.him.Female", "her"},  {"grammar.him.Neutral", "it"},
      {"grammar.he.Male", "He"},     {"grammar.he.Female", "She"},   {"grammar.he.Neutral", "It"},
      {"grammar.sex.Male", "Male"},  {"grammar.sex.Female", "Female"}, {"grammar.sex.Neutral", "Neutral"},
      {"grammar.the", "The"},        {"grammar.possessive", "{name}'s"}, {"grammar.possessiveAfterS", "{name}'"},
      {"grammar.anItem", "{item:a}"}, {"grammar.listComma", ", "},   {"grammar.listAnd", " and "},
  };
  // No parameters are passed, so "{name}'s" comes back with its placeholder intact and can be
  // compared as stored.
  for (const auto& [key, want] : texts) EXPECT_EQ(text::text(key), want) << key;
  Tally t;
  tally(*text::textNode("grammar"), t);
  // Equals the number of pairs above, so a plain text added to the family fails here until it is
  // listed too.
  EXPECT_EQ(t.texts, 18);
  EXPECT_EQ(text::text("grammar.possessive", {{"name", "Ann"}}), "Ann's");
}

TEST_F(StringTableTest, LabelVocabularies) {
  const text::Node* labels = text::textNode("labels");
  ASSERT_NE(labels, nullptr);
  Tally t;
  tally(*labels, t);
  // These totals cover the whole family; adding or removing a single label means changing them.
  EXPECT_EQ(t.lists, 32);
  EXPECT_EQ(t.items, 305);
  EXPECT_EQ(t.texts, 0);
  EXPECT_EQ(text::textList("labels.EvilAdjective").size(), 22u);
  EXPECT_EQ(text::textList("labels.Kingdom").back(), "Kingdom of Wonder");
  // The first key shows that the labels keep the order of their file.
  EXPECT_EQ(labels->keyAt(0), "ProtectionPT");
}

TEST_F(StringTableTest, ExactTextsKeepTheirWordsAndSpaces) {
  EXPECT_EQ(text::text("speech.noMessages"), "No messages yet.");
  EXPECT_EQ(text::text("speech.status.synthFailed", {{"error", "x"}}), "Speech failed (x): no voice is available.");
  Tally speech;
  tally(*text::textNode("speech"), speech);
  EXPECT_EQ(speech.texts, 16);
  // Leading and trailing spaces are part of a text.
  EXPECT_EQ(text::text("velmound.queensRingWorn", {{"name", "Ann"}}), " Ann wears it.");
  EXPECT_EQ(text::text("velmound.escapedWithLosses"), "Not everyone saw the sunrise. ");
  // The plural object chooses its form by count alone. The word "three" comes from the separate
  // number parameter, which has to agree with the count.
  EXPECT_EQ(text::text("oubliette.wardens.courtKind", {{"count", 1}, {"name", "orc"}}), "an orc");
  EXPECT_EQ(text::text("oubliette.wardens.courtKind", {{"count", 3}, {"number", "three"}, {"name", "orc"}}),
            "three orcs");
  const auto numberWords = text::textList("oubliette.wardens.numberWords");
  // Stops the test if the size is wrong, so the index below stays within the list.
  ASSERT_EQ(numberWords.size(), 9u);
  EXPECT_EQ(numberWords[0], "");
  // Groups keyed by member names fall back to the name.
  EXPECT_EQ(text::textOr("view.menuTypes", "Gestures"), "Gestures");
  const std::string credits = text::text("combat.credits");
  // A missing key would come back as the key itself, which has no brace and would pass the next
  // check, so presence is tested first.
  EXPECT_NE(credits, "combat.credits");
  EXPECT_EQ(credits.find('{'), std::string::npos);
}

TEST_F(StringTableTest, PluralObjectsHaveOneAndOther) {
  std::vector<std::string> bad;
  // A std::function rather than auto, because the lambda calls itself by name.
  std::function<void(const text::Node&, const std::string&)> walk = [&](const text::Node& n, const std::string& path) {
    if (n.kind() == text::NodeKind::Plural) {
      // The size check rejects further forms. A lookup copes with an object that has only "other",
      // but the shipped English must spell out both.
      if (!n.member("one") || !n.member("other") || n.size() != 2) bad.push_back(path);
      return;
    }
    // The root has an empty path, so its children start without a dot: "speech", then
    // "speech.status".
    for (size_t i = 0; i < n.size(); ++i) walk(n.memberAt(i), path.empty() ? n.keyAt(i) : path + "." + n.keyAt(i));
  };
  walk(text::english().table, "");
  EXPECT_TRUE(bad.empty()) << bad.front();
}

TEST_F(StringTableTest, NameKeysThatDifferFromTheirTexts) {
  const std::tuple<const char*, const char*, const char*> cases[] = {
      {"skills.names", "Chain", "Chain Armor"},       {"skills.names", "Scale", "Scale Armor"},
      {"abilities.names", "Bonus Attack", "Flurry"},  {"abilities.names", "Re-Attach", "Reattach"},
      {"monsters.names", "Were-rat", "Wererat"},      {"materials.names", "Ryolite", "Rhyolite"},
      {"materials.names", "Larch-Wood", "Larchwood"},
  };
  int present = 0;
  // Each pair is checked both ways: "Were-rat" must give "Wererat", and "Wererat" must lead back
  // to "Were-rat". A missing entry would return the key, which differs from the wanted text, and
  // so fails.
  for (const auto& [family, key, want] : cases) {
    if (!text::textNode(family)) continue;  // that family's file has not landed yet
    ++present;
    EXPECT_EQ(text::textOr(family, key), want);
    EXPECT_EQ(text::textKeyOf(family, want), key);
  }
  // With no family present the loop has checked nothing, so the test reports a skip instead of a
  // pass.
  if (present == 0) GTEST_SKIP() << "the name families are not in the table yet";
}

}  // namespace
