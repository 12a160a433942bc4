// The key cards: the transfer code read and written, the grants into the
// unlock list, and what the Orsolite card allows.
#include <gtest/gtest.h>

#include <cctype>
#include <optional>
#include <string>
#include <vector>

#include "dungeon/key_cards.h"
#include "dungeon/world_unlocks.h"
#include "saves/json_store.h"
#include "saves/store_keys.h"
#include "support/sim_page.h"
#include "text/text.h"

namespace {

using Ids = std::vector<int32_t>;

// The code and description tests pass plain id vectors through free functions, while the grant and
// Orsolite tests each fill an UnlockedList of their own, so neither relies on cards another test
// granted. Only the grant test looks at what was stored under kGlobalKey.
class KeyCardsTest : public SimPageTest {};

TEST_F(KeyCardsTest, TheHashIsThePublishedOne) {
  // 32-bit FNV-1a: with no bytes to mix in, the result is the offset basis itself.
  EXPECT_EQ(dungeon::fnv1a(""), 0x811c9dc5u);
  EXPECT_EQ(dungeon::fnv1a("a"), 0xe40c292cu);
}

TEST_F(KeyCardsTest, CodesCarryTheCardsAndRefuseAnythingElse) {
  const std::string none = dungeon::encodeCardsCode({});
  const std::string all = dungeon::encodeCardsCode({1, 2, 3, 4, 5, 6, 7, 107});
  // Pinned, so that another salt (which would strand every code given out)
  // fails here.
  EXPECT_EQ(none, "CARDS-0-H3G0");
  // The middle part is a bit mask in base 36, one bit per card in table order: eight cards set
  // bits 0 to 7, which is 255 = 7 * 36 + 3, hence "73".
  EXPECT_EQ(all, "CARDS-73-S6IA");
  EXPECT_EQ(dungeon::decodeCardsCode(none), Ids{});
  EXPECT_EQ(dungeon::decodeCardsCode(all), (Ids{1, 2, 3, 4, 5, 6, 7, 107}));
  // Ids in table order, whatever order they were given in.
  const std::string some = dungeon::encodeCardsCode({107, 5, 1});
  // Cards 1, 5 and 107 hold bits 0, 4 and 7, so the mask is 145 whichever order they came in, and
  // decoding walks the bits upward.
  EXPECT_EQ(dungeon::decodeCardsCode(some), (Ids{1, 5, 107}));

  std::string lower;
  for (char c : some) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  // Blanks go before, inside and after the code, the inner ones splitting the word CARDS itself,
  // so trimming only the ends would not be enough.
  std::string spaced = "  " + some.substr(0, 3) + " \t" + some.substr(3) + "\n";
  EXPECT_EQ(dungeon::decodeCardsCode(lower), (Ids{1, 5, 107}));
  EXPECT_EQ(dungeon::decodeCardsCode(spaced), (Ids{1, 5, 107}));

  std::string wrongCheck = some;
  // The replacement always differs from the last character, so the check is wrong whatever it was.
  wrongCheck.back() = wrongCheck.back() == 'A' ? 'B' : 'A';
  // 256 in base 36 is "74": a well-formed code with a true check, but no card has bit 8.
  std::string tooMany = "CARDS-74-" + dungeon::cardsCodeCheck("74");
  for (const std::string& bad : {wrongCheck, std::string(""), std::string("CARDS"), std::string("CARDS--0000"),
                                 std::string("CARDS-12345-0000"), std::string("CARDS-0-000"),
                                 std::string("CARDS-é-0000"), std::string(10000, 'C'), tooMany})
    EXPECT_EQ(dungeon::decodeCardsCode(bad), std::nullopt) << bad;
}

TEST_F(KeyCardsTest, GrantsAddOnlyNewCardsAndSaveOnlyThen) {
  dungeon::UnlockedList list;
  // Id 999 belongs to no card: it is skipped without a name in the result and does not stop the
  // others.
  EXPECT_EQ(dungeon::grantKeyCards(list, {1, 6, 999}),
            (std::vector<std::string>{text::text("keyCards.names.Goblin Card"),
                                      text::text("keyCards.names.Crucible Card")}));
  ASSERT_TRUE(saves::readJson(saves::kGlobalKey).has_value());
  EXPECT_TRUE(list.containsJob(JobType::Alchemist));
  EXPECT_TRUE(list.containsRace(2));
  EXPECT_EQ(dungeon::heldKeyCards(list), (Ids{1, 6}));

  // With the stored entry gone, a second save would show up as the key coming back.
  saves::removeKey(saves::kGlobalKey);
  EXPECT_TRUE(dungeon::grantKeyCards(list, {6, 1}).empty());
  EXPECT_FALSE(saves::readJson(saves::kGlobalKey).has_value());
  EXPECT_EQ(list.length(), 2u);
}

TEST_F(KeyCardsTest, CardsAreDescribedAsAListWithoutTheStones) {
  const std::string goblin = text::text("keyCards.theCard", {{"name", "Goblin Card"}});
  const std::string crystal = text::text("keyCards.theCard", {{"name", "Crystal Card"}});
  const std::string sapphire = text::text("keyCards.theCard", {{"name", "Sapphire Card"}});
  EXPECT_EQ(dungeon::describeKeyCards({107}), "");
  EXPECT_EQ(dungeon::describeKeyCards({1, 107}), goblin);
  // Commas join all but the last name, which gets " and ".
  EXPECT_EQ(dungeon::describeKeyCards({1, 2, 3}), goblin + ", " + crystal + " and " + sapphire);
  EXPECT_EQ(dungeon::keyCardUnlockable(107)->name, text::text("keyCards.stonesName"));
  EXPECT_EQ(dungeon::keyCardUnlockable(8), nullptr);
}

TEST_F(KeyCardsTest, OrsoliteNeedsItsCardAndDepth) {
  dungeon::UnlockedList list;
  struct Case {
    Ids cards;
    MaterialType material;
    std::optional<int32_t> floor;
    bool labyrinth;
    bool allowed;
  };
  const Case cases[] = {
      {{}, MaterialType::Orsolite, std::nullopt, false, false},
      {{7}, MaterialType::Orsolite, std::nullopt, false, true},
      {{7}, MaterialType::Iron, std::nullopt, false, false},
      {{7}, MaterialType::Orsolite, std::nullopt, true, false},
      {{7}, MaterialType::Orsolite, 10, false, false},
      {{7}, MaterialType::Orsolite, 11, false, true},
      {{7}, MaterialType::Orsolite, 7, false, false},
      {{7, 107}, MaterialType::Orsolite, 7, false, true},
      {{7, 107}, MaterialType::Orsolite, 6, false, false},
      {{107}, MaterialType::Orsolite, 20, false, false},
  };
  for (const Case& c : cases) {
    // Without this the last row, card 107 alone on floor 20, would still hold card 7 from the rows
    // before and be allowed.
    list.clear();
    for (int32_t id : c.cards) dungeon::grantKeyCard(list, id);
    EXPECT_EQ(dungeon::orsoliteMaterialAllowed(list, c.material, c.floor, c.labyrinth), c.allowed)
        << c.cards.size() << " cards, floor " << c.floor.value_or(-1);
  }
}

}  // namespace
