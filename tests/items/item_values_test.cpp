// An item's values worked out from its pieces: striking material, damage,
// mass and worth, the quality and size words, and how items rate and
// compare.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>

#include "item_fixture.h"
#include "items/item_constants.h"
#include "items/rounding.h"
#include "text/text.h"

namespace {

using items::Item;
using items::ItemPtr;

using ItemValues = ItemTest;

TEST_F(ItemValues, WorthMultipliesMaterialRarityQualityAndWorthPerks) {
  // An iron sword of base worth 10 with material worth 3, quality 1.2 and a
  // worth perk of 0.1: 10 x 3 x 1.2 x 1.1.
  ItemPtr sword = weapon(WeaponType::Sword, 1.2);
  // The material's worth and the perk are set before the base worth, so that the first reading of
  // the price takes them in.
  sword->body.front()->m->worth = 3;
  auto perk = std::make_shared<items::ItemPerk>();
  perk->perkStat = PerkStat::Worth;
  perk->bonus = 0.1;
  sword->body.front()->perks.push_back(perk);
  sword->setBaseWorth(10);
  EXPECT_NEAR(sword->worth(), 39.6, 1e-9);
  sword->rarity = 2;
  // A rarity set after pricing needs the worth worked out again: 39.6 x 2 = 79.2.
  sword->calculateWorth();
  EXPECT_NEAR(sword->worth(), 79.2, 1e-9);

  Item nothing;
  try {
    nothing.calculateWorth();
    // Reached only if no exception came; without it a silent success would pass.
    ADD_FAILURE() << "an item without pieces was priced";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "Sequence contains no elements");
  }
}

TEST_F(ItemValues, StrikingPiecesSetMaterialDamageAndAttackTheLastOneWinning) {
  struct Case {
    PieceType piece;
    AttackType attack;
  };
  // Quality, material and base damage are the same in each round, so the attack type can differ
  // only through the piece.
  for (const Case& c : {Case{PieceType::Blade, AttackType::Slash}, Case{PieceType::Point, AttackType::Pierce},
                        Case{PieceType::Shaft, AttackType::Crush}}) {
    ItemPtr w = weapon(WeaponType::Sword, 0.5, MaterialType::Steel, c.piece, 10);
    EXPECT_EQ(w->parameters.attackType, c.attack);
    // Stops the test here on a null material, which the next line would dereference.
    ASSERT_NE(w->parameters.m, nullptr);
    EXPECT_EQ(w->parameters.m->type, MaterialType::Steel);
    EXPECT_EQ(w->parameters.damage, 5);  // base damage x sharpness (or density) 0.5
    EXPECT_EQ(w->parameters.craftsmanship, 0.5);
  }
  // An arrow's rating reads its point's hardness: iron (4) at quality 0.5.
  ItemPtr arrow = maker->weapon({WeaponType::Arrow, 0.5, MonsterType::Human});
  EXPECT_DOUBLE_EQ(arrow->ammoRating(), 4 * items::ammoQualityMultiplier(0.5));
  EXPECT_FALSE(arrow->isSpecialAmmo());
  // An element alone makes ammunition special, with no change to its quality or point.
  arrow->element = Element::Fire;
  EXPECT_TRUE(arrow->isSpecialAmmo());
}

TEST_F(ItemValues, MassIsThePiecesDensityTimesWhatWasGivenAndAddsUpOnEveryCount) {
  items::Piece piece;
  piece.m = std::make_shared<items::Material>();
  piece.m->density = 2;
  // The density is applied when the mass is set, 3 x 2 = 6, and the product is what is stored.
  // Changing the material afterwards therefore leaves 6 in place.
  piece.setMass(3);
  EXPECT_EQ(piece.mass(), 6);
  piece.m = items::materialOf(MaterialType::Iron);
  EXPECT_EQ(piece.mass(), 6);
  piece.m->density = 0;
  // A density of 0 counts as 1, so the mass given is kept instead of vanishing. Zeroing it on this
  // piece's iron does not reach the iron weapon made below, which still weighs 7.87.
  piece.setMass(3);
  EXPECT_EQ(piece.mass(), 3);

  ItemPtr w = weapon();
  double once = w->mass;
  EXPECT_NEAR(once, 7.87, 1e-12);
  // The weapon arrives with its mass already counted, and this call adds the pieces again without
  // resetting: 7.87 becomes 15.74. Code that recounts must set the mass to 0 first.
  w->calculateMass();
  EXPECT_NEAR(w->mass, 2 * once, 1e-12);
}

TEST_F(ItemValues, QualityAndSizeWordsFollowTheirBands) {
  struct Band {
    double value;
    const char* key;
  };
  // Values on both sides of an edge: 0.1 itself already belongs to the higher band, while 0.8 and
  // 0.999 share one. NaN has a word of its own.
  const Band quality[] = {{0.099, "items.quality.useless"}, {0.1, "items.quality.crude"},
                          {0.8, "items.quality.decent"},    {0.999, "items.quality.decent"},
                          {1.8, "items.quality.legendary"}, {std::nan(""), "items.quality.unknown"}};
  for (const Band& b : quality) {
    Item i;
    i.parameters.craftsmanship = b.value;
    EXPECT_EQ(i.getQuality(), text::text(b.key)) << b.value;
  }
  // Exactly 1 is the ordinary size and has no word, shown by the empty key; 1.01 is already large.
  // NaN compares false with every limit and ends in the last band.
  const Band size[] = {{0.1, "items.size.tiny"}, {0.5, "items.size.small"},  {1, ""},
                       {1.01, "items.size.large"}, {10.5, "items.size.monstrous"}, {std::nan(""), "items.size.monstrous"}};
  for (const Band& b : size) {
    Item i;
    i.size = b.value;
    EXPECT_EQ(i.getSize(), *b.key ? text::text(b.key) : std::string()) << b.value;
  }
}

TEST_F(ItemValues, IsBetterRatesByKindAndWorthAcrossKinds) {
  ItemPtr strong = weapon(WeaponType::Sword, 1.2, MaterialType::Steel, PieceType::Blade, 10);
  ItemPtr weak = weapon(WeaponType::Sword, 0.6, MaterialType::Iron, PieceType::Blade, 10);
  // The mean of three ratios, hardness, damage and quality: (1.375 + 2 + 2) / 3, about 1.79. Above
  // 1 means the left item is better.
  double expected = (5.5 / 4 + (10 * 1.2) / (10 * 0.6) + 1.2 / 0.6) / 3;
  EXPECT_NEAR(strong->isBetter(*weak), expected, 1e-12);

  // Equal defence hardness: the quality decides; else the hardness does.
  ItemPtr fine = garment(MaterialType::Leather, 1.5), plain = garment(MaterialType::Leather, 1);
  EXPECT_DOUBLE_EQ(fine->isBetter(*plain), 1.5);
  ItemPtr iron = garment(MaterialType::Iron, 0.1);
  // Once the hardness differs the quality is ignored: iron at a mere 0.1 still rates 4 / 1.5,
  // about 2.67.
  EXPECT_DOUBLE_EQ(iron->isBetter(*plain), 4 / 1.5);

  struct Worths {
    double a, b, rating;
  };
  // Different kinds compare by worth, 10 / 5 = 2. A worth of 0 on the right is not divided by: the
  // left worth stands as the rating, and two zeros rate 1, level.
  for (const Worths& w : {Worths{10, 5, 2}, Worths{10, 0, 10}, Worths{0, 5, 0}, Worths{0, 0, 1}}) {
    Item a, b;
    a.type = ItemType::Weapon, b.type = ItemType::Clothing;
    // The stored worths are set directly because an item without pieces cannot be priced.
    a.worth_ = w.a, b.worth_ = w.b;
    EXPECT_EQ(a.isBetter(b), w.rating) << w.a << " against " << w.b;
  }
}

TEST_F(ItemValues, CompareSpeaksTheChangesInRoundedPercentsAndNeverDividesByZero) {
  ItemPtr held = weapon(WeaponType::Sword, 1, MaterialType::Iron, PieceType::Blade, 8);
  ItemPtr offered = weapon(WeaponType::Sword, 1, MaterialType::Iron, PieceType::Blade, 10);
  held->speedPenalty = 5;
  offered->speedPenalty = -20;
  std::string line = held->compare(*offered);
  // The comparison is spoken once and also returned; both must be the same line.
  ASSERT_EQ(spoken.size(), 1u);
  EXPECT_EQ(spoken[0], line);
  EXPECT_NE(line.find(text::text("items.compare.moreDamaging", {{"percent", 25}})), std::string::npos) << line;
  // (100 - 20) / (100 + 5) = -23.8 percent: 24 percent faster.
  EXPECT_NE(line.find(text::text("items.compare.faster", {{"percent", 24}})), std::string::npos) << line;
  // Both blades are iron, and no change is worded as the lesser side with 0 percent. Equal damage
  // of 0 below follows the same rule.
  EXPECT_NE(line.find(text::text("items.compare.softer", {{"percent", 0}})), std::string::npos) << line;

  // Against nothing to speak of: 100 percent more, or no change at all.
  held->parameters.damage = 0;
  // A rise from 0 has no finite percentage, so it is given as 100.
  line = held->compare(*offered);
  EXPECT_NE(line.find(text::text("items.compare.moreDamaging", {{"percent", 100}})), std::string::npos) << line;
  offered->parameters.damage = 0;
  line = held->compare(*offered);
  EXPECT_NE(line.find(text::text("items.compare.lessDamaging", {{"percent", 0}})), std::string::npos) << line;
  EXPECT_EQ(line.find("Infinity"), std::string::npos);
  EXPECT_EQ(line.find("NaN"), std::string::npos);

  // Garments by protection: 4 x 1 against 1.5 x 1.
  ItemPtr iron = garment(MaterialType::Iron, 1), leather = garment(MaterialType::Leather, 1);
  // The item asked is the one worn: from 4 down to 1.5 is a loss of 62.5 percent, which rounds to
  // the even 62.
  EXPECT_EQ(iron->compare(*leather),
            text::text("items.compare.lessProtection",
                       {{"equipped", iron->name()}, {"item", leather->name()}, {"percent", items::roundHalfEven(62.5)}}));
  Item potion;
  // Kinds with nothing to compare give an empty line, not an error.
  EXPECT_EQ(potion.compare(*leather), "");
}

TEST_F(ItemValues, RoundingHalvesToEvenOrUp) {
  EXPECT_EQ(items::roundHalfEven(2.5), 2);
  EXPECT_EQ(items::roundHalfEven(3.5), 4);
  EXPECT_EQ(items::roundHalfEven(-2.5), -2);
  EXPECT_EQ(items::roundHalfEven(2.6), 3);
  EXPECT_EQ(items::roundHalfUp(2.5), 3);
  // Half up means towards positive infinity, so -2.5 gives -2, where rounding away from zero would
  // give -3.
  EXPECT_EQ(items::roundHalfUp(-2.5), -2);
  // The largest double below one half. Adding 0.5 to it rounds to 1, so taking the floor of that
  // sum would wrongly give 1.
  EXPECT_EQ(items::roundHalfUp(0.49999999999999994), 0);
}

TEST_F(ItemValues, ChangingTheQualityRecomputesWhatTheItemIsMadeOf) {
  ItemPtr w = weapon(WeaponType::Sword, 1, MaterialType::Iron, PieceType::Blade, 10);
  // The damage follows the new quality, 10 x 0.5 = 5, without a separate recalculation by the
  // caller.
  w->changeCraftsmanship(0.5);
  EXPECT_EQ(w->parameters.damage, 5);
  EXPECT_EQ(w->parameters.craftsmanship, 0.5);
  ItemPtr g = garment(MaterialType::Leather, 1);
  double mass = g->mass;
  g->changeCraftsmanship(1.4);
  EXPECT_EQ(g->parameters.craftsmanship, 1.4);
  EXPECT_EQ(g->mass, mass);  // recomputed from 0, not added again
  EXPECT_EQ(g->parameters.defenseMaterial->type, MaterialType::Leather);

  g->addFame(2);
  g->addFame(1);
  EXPECT_EQ(g->calculateFame(), 3);
  // Adding builds up, 2 + 1 = 3, whereas setting replaces the total; the result also lands in the
  // parameters.
  g->setFame(7);
  EXPECT_EQ(g->calculateFame(), 7);
  EXPECT_EQ(g->parameters.fame, 7);
}

}  // namespace
