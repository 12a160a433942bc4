// Magic items: how many perks a level rolls, their sizes and names, the
// stats a weapon never gets, and perks going onto a wearer and coming off
// again exactly.
#include <gtest/gtest.h>

#include <vector>

#include "maker_fixture.h"
#include "actors/part.h"
#include "items/item_deps.h"
#include "items/magic_items.h"
#include "items/maker.h"
#include "support/fixed_draws.h"
#include "text/text.h"

namespace {

using items::ItemPtr;
using items::ItemPerk;

// Runs on the real maker from MakerTest and swaps in its own condition factories afterwards. They
// return null, so makeMagic can be tested without building real conditions. The tests script the
// random draws one by one, so a change in the order of draws inside makeMagic shifts the meaning
// of each list here.
class MagicItemTest : public MakerTest {
 protected:
  void SetUp() override {
    MakerTest::SetUp();
    items::itemDeps().newConditionPetrify.set([] { return nullptr; });
    items::itemDeps().newConditionPoison.set([] { return nullptr; });
    items::itemDeps().newConditionZombieRot.set([] { return nullptr; });
  }
  // Takes the list by value and pads the copy with ten zeros, so a draw that follows the scripted
  // ones gets 0. For a plain cloak that last draw decides the element, and 0 gives Fire.
  static std::vector<double> with(std::vector<double> draws) {
    draws.insert(draws.end(), 10, 0.0);  // the element and anything after
    return draws;
  }
  // Builds a perk with a set bonus and no draws, so the wearing tests can name exact sums.
  static std::shared_ptr<ItemPerk> perk(PerkStat stat, double bonus) {
    auto p = std::make_shared<ItemPerk>();
    p->perkStat = stat;
    p->nameType = PerkNameType::Suffix;
    p->bonus = bonus;
    return p;
  }
};

struct ChanceCase {
  int32_t level;
  // The draw held against the chance of one more perk; the perk comes when the draw is below the
  // chance.
  double further;
  size_t perks;
};

// Pairs of draws close in on each limit from both sides. At level 1 a draw of 0.09 brings a second
// perk and 0.1 does not; at level 9 the limit lies at 0.85, and at level 20 it is still 0.85. A
// draw equal to the limit fails.
TEST_F(MagicItemTest, TheChanceOfAFurtherPerkGrowsWithTheLevelUpTo085) {
  const ChanceCase cases[] = {{1, 0.09, 2}, {1, 0.1, 1}, {9, 0.849, 2}, {9, 0.85, 1}, {20, 0.849, 2}, {20, 0.85, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.level);
    SCOPED_TRACE(c.further);
    ItemPtr cloak = garment(MaterialType::Leather, 1);
    // A suffix of coordination, the further draw, a possessive of
    // strength, then no more.
    FixedDraws draws(with({0.8, 0, 0.5, c.further, 0.1, 0.99, 0.5, 0.99}));
    items::makeMagic(*cloak, c.level);
    const auto& perks = cloak->body[0]->perks;
    ASSERT_EQ(perks.size(), c.perks);
    EXPECT_EQ(perks[0]->perkStat, PerkStat::Coordination);
    // The size draw of 0.5 gives 0.0375 a level, so level 1 yields 0.0375 and level 20 yields
    // 0.75.
    EXPECT_DOUBLE_EQ(perks[0]->bonus, (0.025 + 0.5 * 0.025) * c.level);
    // Rarity follows the number of perks, so both outcomes of the further draw are checked here as
    // well.
    EXPECT_EQ(cloak->rarity, static_cast<int32_t>(c.perks));
    EXPECT_TRUE(cloak->isMagic);
    EXPECT_FALSE(cloak->identified());
  }
}

// Strength and accuracy run from 0.025 up to just under 0.05 at level 1: a draw of 0.999 gives
// 0.025 + 0.999 x 0.025 = 0.049975. HpMax and MpMax are sized in whole points instead.
TEST_F(MagicItemTest, BonusesAreSizedForTheLevel) {
  struct Case {
    PerkStat stat;
    int32_t level;
    double draw, bonus;
  };
  const Case cases[] = {{PerkStat::Strength, 1, 0, 0.025},   {PerkStat::Accuracy, 1, 0.999, 0.049975},
                        {PerkStat::HpMax, 3, 0, 3},          {PerkStat::MpMax, 2, 0.5, 11},
                        {PerkStat::Swords, 5, 0.5, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.stat));
    ItemPerk p;
    p.perkStat = c.stat;
    std::vector<double> draw{c.draw};
    // A skill perk takes no draw and keeps a bonus of 0, so its list is empty and the count of
    // used draws below must be 0.
    if (ItemPerk::getPerkType(c.stat) == PerkType::Skill) draw.clear();
    FixedDraws draws(draw);
    p.setDamageAndBonuses(c.level);
    EXPECT_NEAR(p.bonus, c.bonus, 1e-12);
    EXPECT_EQ(draws.used(), draw.size());
  }
}

TEST_F(MagicItemTest, AWeaponNeverGetsAStatThatDoesNotSuitItsBlowNorOneTwice) {
  // A descriptive perk: density, durability, then sharpness are drawn.
  ItemPtr sword = weapon();
  // After the kind (0.1), the stats 0.15 and 0.3 are turned down for a slashing blade and 0.6,
  // sharpness, is kept. Then 0.5 sizes it and 0.99 stops further perks.
  FixedDraws slash(with({0.1, 0.15, 0.3, 0.6, 0.5, 0.99, 0.5}));
  items::makeMagic(*sword, 1);
  ASSERT_EQ(sword->body[0]->perks.size(), 1u);
  EXPECT_EQ(sword->body[0]->perks[0]->perkStat, PerkStat::Sharpness);

  ItemPtr club = weapon(WeaponType::Club, 1, MaterialType::Ash, PieceType::Shaft);
  // The same stat values in the other order: 0.6, sharpness, is now turned down for the club, and
  // 0.15, density, is kept.
  FixedDraws crush(with({0.1, 0.6, 0.15, 0.5, 0.99, 0.5}));
  items::makeMagic(*club, 1);
  EXPECT_EQ(club->body[0]->perks[0]->perkStat, PerkStat::Density);

  ItemPtr cloak = garment(MaterialType::Leather, 1);
  // At level 9 the further draw of 0.5 is under 0.85, so a second perk is tried. Its stat draw of
  // 0 lands on coordination again, and the cloak ends with one perk.
  FixedDraws twice(with({0.8, 0, 0.5, 0.5, 0.9, 0, 0.5, 0.99}));
  items::makeMagic(*cloak, 9);
  EXPECT_EQ(cloak->body[0]->perks.size(), 1u);
  // A second makeMagic changes nothing.
  std::string name = cloak->identifiedName;
  items::makeMagic(*cloak, 9);
  EXPECT_EQ(cloak->identifiedName, name);
}

TEST_F(MagicItemTest, AnItemOfFourPerksIsCalledByATitleAndItsElementLeavesTheNameAlone) {
  ItemPtr cloak = garment(MaterialType::Leather, 1);
  // Four rounds of kind, stat, size and further draw. The stat draws 0, 0.2, 0.4 and 0.6 differ so
  // that no round is lost as a duplicate, and 0.99 ends the fourth.
  FixedDraws draws(with({0.8, 0, 0.5, 0.1, 0.8, 0.2, 0.5, 0.1, 0.8, 0.4, 0.5, 0.1, 0.8, 0.6, 0.5, 0.99}));
  items::makeMagic(*cloak, 9);
  ASSERT_EQ(cloak->body[0]->perks.size(), 4u);
  EXPECT_TRUE(text::textMatches("items.magic.called", cloak->identifiedName)) << cloak->identifiedName;
  EXPECT_NE(cloak->element, Element::None);
  // The element is drawn from the padding zeros, and 0 means Fire as the one-perk cloak below
  // shows, so the fire wording is the one the title must lack.
  EXPECT_EQ(cloak->identifiedName.find(text::text("items.magic.elements.fire", {{"name", ""}})), std::string::npos);

  ItemPtr plain = garment(MaterialType::Leather, 1);
  FixedDraws one(with({0.8, 0, 0.5, 0.99}));
  items::makeMagic(*plain, 1);
  EXPECT_EQ(plain->element, Element::Fire);
  // The names nest: the suffix wraps the garment's name first and the element wraps the result.
  EXPECT_EQ(plain->identifiedName,
            text::text("items.magic.elements.fire",
                       {{"name", text::text("items.magic.suffixes.coordination", {{"name", "tunic"}})}}));
}

// After removal the checks use exact equality, not EXPECT_DOUBLE_EQ. Adding and then subtracting a
// bonus can leave a trace in the last bits, as 0.1 + 0.2 - 0.2 does not give 0.1 back, so a
// removal that merely subtracts could fail here.
TEST_F(MagicItemTest, TakingAnItemOffRestoresEveryNumberExactly) {
  auto player = party();
  auto ann = player->hero.front();
  ItemPtr cloak = garment(MaterialType::Leather, 1);
  cloak->body[0]->perks = {perk(PerkStat::Strength, 0.04)};
  double strength = ann->strength(), current = ann->currentStrength;
  auto torso = ann->getPartFromWearType(WearType::Torso).front();
  ASSERT_TRUE(ann->equipOn(cloak, torso).equipped);
  EXPECT_DOUBLE_EQ(ann->strength(), strength + 0.04);
  EXPECT_DOUBLE_EQ(ann->currentStrength, current + 0.04);
  ann->remove(cloak);
  EXPECT_EQ(ann->strength(), strength);
  EXPECT_EQ(ann->currentStrength, current);
  EXPECT_FALSE(cloak->perksApplied);

  // Hit points: the maximum and a share on each of six parts; hp stays.
  ann->body.resize(6);
  cloak->body[0]->perks = {perk(PerkStat::HpMax, 8)};
  std::vector<double> maxima;
  for (const auto& p : ann->body) maxima.push_back(p->maxHP);
  double maxHP = ann->maxHP, hp = ann->hp;
  // Applied directly, without equipping, so the wearer is known only from this call. The 8 points
  // split over six parts as 8 / 6 = 4 / 3 each.
  items::applyPerks(*cloak, *ann);
  EXPECT_DOUBLE_EQ(ann->maxHP, maxHP + 8);
  EXPECT_EQ(ann->hp, hp);
  for (size_t i = 0; i < 6; ++i) EXPECT_DOUBLE_EQ(ann->body[i]->maxHP, maxima[i] + 4.0 / 3);
  // Another actor is not the host: nothing comes off for it.
  auto bob = hero(player);
  items::removePerks(*cloak, *bob);
  EXPECT_DOUBLE_EQ(ann->maxHP, maxHP + 8);
  items::removePerks(*cloak, *ann);
  EXPECT_EQ(ann->maxHP, maxHP);
  for (size_t i = 0; i < 6; ++i) EXPECT_EQ(ann->body[i]->maxHP, maxima[i]);
}

// Perks must survive a recomputation of the weapon while it is worn, without being lost or counted
// twice.
TEST_F(MagicItemTest, AnEquippedWeaponRecomputedKeepsItsPerksTrue) {
  auto player = party();
  auto ann = player->hero.front();
  ItemPtr sword = weapon();
  sword->body[0]->perks = {perk(PerkStat::Sharpness, 0.03), perk(PerkStat::WeaponSpeed, 0.123),
                           perk(PerkStat::Hardness, 0.04)};
  double hardness = sword->parameters.hardness();
  ann->equip(sword);
  EXPECT_DOUBLE_EQ(sword->parameters.damage, 8 * 1.03);
  // A weapon speed of 0.123 becomes 12 whole points off the penalty; the remaining 0.3 is dropped.
  EXPECT_EQ(sword->speedPenalty, -12);
  // Hardness gains ten times the bonus: 0.04 adds 0.4.
  EXPECT_DOUBLE_EQ(sword->parameters.hardness(), hardness + 0.4);
  // Halving the craftsmanship takes the base damage from 8 to 4, and the sharpness then works on
  // the new base: 4 x 1.03 = 4.12.
  sword->changeCraftsmanship(0.5);
  EXPECT_DOUBLE_EQ(sword->parameters.damage, 4 * 1.03);
  ann->remove(sword);
  // Back to 4 and not to 8: taking the weapon off must not bring back the damage it had when it
  // was put on.
  EXPECT_DOUBLE_EQ(sword->parameters.damage, 4);
  EXPECT_EQ(sword->speedPenalty, 0);
  EXPECT_DOUBLE_EQ(sword->parameters.hardness(), hardness);
}

TEST_F(MagicItemTest, MagicArrowsAreWorthThreeAndMagicRocksTwenty) {
  for (auto [kind, worth] : {std::pair{WeaponType::Arrow, 3.0}, std::pair{WeaponType::Rock, 20.0}}) {
    // The kind is copied under a new name because a structured binding cannot be captured directly
    // by a lambda before C++20.
    ItemPtr ammo = core::withSeed(4, [k = kind] { return items::maker::weapon({k, 1, MonsterType::Human}); });
    core::withSeed(5, [&] { items::makeMagicAmmo(*ammo, 2); });
    // The worth is set by the kind of ammunition; the test uses level 2 for both kinds.
    EXPECT_EQ(ammo->baseWorth(), worth);
    EXPECT_EQ(ammo->rarity, 1);
    EXPECT_TRUE(ammo->isSpecialAmmo());
    EXPECT_FALSE(ammo->identified());
  }
}

}  // namespace
