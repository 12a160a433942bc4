// The recipe files: their counts, and errors that name the file, the row
// and the field of a bad row.
#include <gtest/gtest.h>

#include <string>

#include "core/data_error.h"
#include "core/embedded.h"
#include "items/recipe_book.h"

namespace {

// The counts are exact, so adding or removing a row in the recipe data means changing the number
// here as well.
TEST(RecipeBook, HoldsEveryRecipeSizeSkillSlotAndBand) {
  const items::RecipeBook& book = items::recipeBook();
  EXPECT_EQ(book.weapons.size(), 37u);
  EXPECT_EQ(book.sizes.size(), 35u);
  EXPECT_EQ(book.otherSize, 900);
  EXPECT_EQ(book.skills.size(), 29u);
  EXPECT_EQ(book.armors.size(), 7u);
  EXPECT_EQ(book.shields.size(), 2u);
  EXPECT_EQ(book.wearTypes.size(), 14u);
  EXPECT_EQ(book.bands.size(), 5u);
  EXPECT_EQ(book.raises.size(), 2u);
  // A guard keeps out of the blow; a bare grip is the leather grip of its
  // own draw.
  const auto& dagger = book.weapons.at(WeaponType::Dagger);
  EXPECT_EQ(dagger.pieces[1].kind, PieceType::Guard);
  const auto& mace = book.weapons.at(WeaponType::Mace);
  EXPECT_EQ(mace.pieces[2].kind, PieceType::None);
  EXPECT_TRUE(mace.pieces[2].standardGrip);
  // Both flags are needed beside the kind None: the piece is a standard grip, and it is drawn by
  // itself.
  EXPECT_TRUE(mace.pieces[2].ownDraw);
  // Both short-bow sizes stand: the recipe's and the fitting one.
  EXPECT_EQ(book.weapons.at(WeaponType::ShortBow).size, 0.75);
  // The same weapon has 0.75 in its recipe and 1.3 in the size table, so neither value may be
  // filled in from the other.
  EXPECT_EQ(book.sizes.at(WeaponType::ShortBow), 1.3);
}

// One faulty recipe: what labels the trace, row is its JSON, and says is a piece of text the error
// must contain.
struct BadRow {
  const char* what;
  const char* row;
  const char* says;
};

// Wraps the rows in a document that is otherwise valid, with no sizes or skills, and gives back
// the reader's message. Only DataError is caught, so an exception outside that type fails the test
// instead of passing for a report.
std::string errorOf(const std::string& recipes) {
  std::string json = "{\"recipes\": [" + recipes + "], \"sizes\": {}, \"otherSize\": 900, \"skills\": {}}";
  // A new book for each call, so rows read for one case cannot affect the next.
  items::RecipeBook book;
  try {
    items::readWeaponRecipes(json, book);
  } catch (const db::DataError& e) {
    return e.what();
  }
  return "no error";
}

TEST(RecipeBook, ABadWeaponRowIsNamedByFileRowAndField) {
  const std::string good =
      R"({"type": "Club", "pieces": [{"piece": "shaft", "test": ["UW"], "mass": 2, "kind": "S"}], "damage": 6,
          "accuracy": 0.85, "size": 0.7, "skill": "ClubsAndHammers", "worth": 6, "speed": 0, "name": "club",
          "nameOf": "shaft"})";
  // The good row must read by itself first; otherwise an error in a case below might come from it.
  ASSERT_EQ(errorOf(good), "no error");
  const BadRow cases[] = {
      {"an unknown weapon", R"({"type": "Halberd"})", "Halberd"},
      {"a from naming no recipe", R"({"type": "LongSword", "from": "ShortSword"})", "from"},
      {"a piece kind outside B, P, S",
       R"({"type": "Club", "pieces": [{"piece": "shaft", "test": ["UW"], "kind": "X"}]})", "kind"},
      {"an unknown material test", R"({"type": "Club", "pieces": [{"piece": "shaft", "test": ["Gold"]}]})",
       "Gold"},
      {"an unknown field", R"({"type": "Club", "colour": "red"})", "colour"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The bad row comes second, and rows are counted from 0, so the message must name [1]. A
    // reader that always named the first row would fail here.
    std::string error = errorOf(good + ", " + c.row);
    EXPECT_NE(error.find("items/weapons.json"), std::string::npos) << error;
    EXPECT_NE(error.find("[1]"), std::string::npos) << error;
    EXPECT_NE(error.find(c.says), std::string::npos) << error;
  }
}

}  // namespace
