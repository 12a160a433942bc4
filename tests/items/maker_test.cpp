// The item maker: makers' quality, weapons and armour from their recipes,
// the choice of a creature's weapon, and what gives up when a profile
// offers nothing.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "maker_fixture.h"
#include "actors/job.h"
#include "actors/skill.h"
#include "items/maker.h"
#include "support/fixed_draws.h"
#include "text/text.h"

namespace {

using items::ItemPtr;
namespace maker = items::maker;

// The plainest order: a type, quality 1 and a human maker. Tests set the material, chain or job
// restrictions on top, and what they leave alone keeps its default.
items::ArmorAttributes order(ArmorType type) {
  items::ArmorAttributes o;
  o.type = type;
  o.quality = 1;
  o.creator = MonsterType::Human;
  return o;
}

struct BandCase {
  // The first draw, r, settles the top of the band; a second draw then picks the quality inside
  // it.
  double danger, r;
  double lower, upper;
};

// Bands take in their upper danger level: 20 still gives 1.1 to 1.4, while 20.5 falls to 0.1 to 1.
// A roll of 0.9 sets the top to 1.2 and 0.985 sets it to 2, whatever the band, and the bottom
// stays. For danger 5, r 0.9 and a second draw of 0.5, the quality is 0.2 + 0.5 x 1 = 0.7.
TEST_F(MakerTest, QualityBandsFollowTheDangerLevelAndARareRollRaisesOrLowersTheTop) {
  const BandCase cases[] = {
      {5, 0.5, 0.2, 0.8},   {10, 0.5, 0.7, 1},   {15, 0.5, 0.9, 1.1}, {18, 0.5, 1.1, 1.4}, {25, 0.5, 0.1, 1},
      {5, 0.9, 0.2, 1.2},   {5, 0.985, 0.2, 2},  {18, 0.9, 1.1, 1.2},  // the raise lowers a high band
      {18, 0.985, 1.1, 2},  {20, 0.5, 1.1, 1.4}, {20.5, 0.5, 0.1, 1},
  };
  // A copy of the template, so the danger levels set below stay inside this test.
  auto human = *tmpl(MonsterType::Human);
  human.makesThings = true;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.danger);
    SCOPED_TRACE(c.r);
    human.baseDangerLevel = c.danger;
    // A draw of 0 shows the bottom of the band and 0.5 its middle, which together pin down both
    // ends.
    for (double q : {0.0, 0.5}) {
      FixedDraws draws({c.r, q});
      items::CraftsmanLite made = maker::getCraftsman(human);
      EXPECT_EQ(made.monsterType, MonsterType::Human);
      EXPECT_DOUBLE_EQ(made.quality, c.lower + q * (c.upper - c.lower));
    }
  }
}

// The wolf is a copy of the human row with makesThings switched off. The maker is random, so the
// test asks only that the chosen species makes things by its own row.
TEST_F(MakerTest, ASpeciesThatMakesNothingHasAMakerDrawnFromThoseThatDo) {
  auto wolf = *tmpl(MonsterType::Human);
  wolf.makesThings = false;
  items::CraftsmanLite made = core::withSeed(4, [&] { return maker::getCraftsman(wolf); });
  auto chosen = tmpl(made.monsterType);
  EXPECT_TRUE(chosen->makesThings);
}

// Seeds may pick different materials, so masses are checked against the density of the piece that
// was rolled and hold for whichever one comes up.
TEST_F(MakerTest, AFromRecipeWeighsItsBaseAndOnlyTheChangedPiecesAgain) {
  for (double seed : {1, 2, 3}) {
    SCOPED_TRACE(seed);
    ItemPtr sword = core::withSeed(seed, [] { return maker::weapon({WeaponType::LongSword, 1, MonsterType::Human}); });
    ASSERT_EQ(sword->body.size(), 3u);
    const auto& blade = sword->body[0];
    EXPECT_EQ(blade->type, PieceType::Blade);
    EXPECT_EQ(sword->body[1]->type, PieceType::Guard);
    EXPECT_EQ(sword->body[2]->type, PieceType::None);  // the grip never strikes
    EXPECT_NEAR(sword->mass, 3.4 * blade->m->density, 1e-9);
    EXPECT_EQ(sword->baseDamage(), 10);
    EXPECT_EQ(sword->baseAccuracy(), 0.85);  // the short sword's
    EXPECT_EQ(sword->requiredSkill, SkillType::Swords);
    EXPECT_EQ(sword->speedPenalty, 5);
    EXPECT_EQ(sword->parameters.attackType, AttackType::Slash);
    EXPECT_EQ(sword->nameOnly(), text::text("items.weapons.longSword", {{"material", blade->m->name}}));

    ItemPtr axe = core::withSeed(seed, [] { return maker::weapon({WeaponType::BattleAxe, 1, MonsterType::Human}); });
    // The axe lists its shaft before its head, whereas the sword has its blade first, so an index
    // does not name the same role across weapons.
    const auto& shaft = axe->body[0];
    const auto& head = axe->body[1];
    // Each piece weighs in with its own material: 4 times the head's density plus 1.8 times the
    // shaft's.
    EXPECT_NEAR(axe->mass, 4 * head->m->density + 1.8 * shaft->m->density, 1e-9);
    EXPECT_EQ(axe->useSound->cue_, "axeswipe01");  // as the hand axe
  }
}

TEST_F(MakerTest, WeaponsCarryTheirRecipesUseAndAmmunition) {
  core::withSeed(7, [&] {
    ItemPtr bow = maker::weapon({WeaponType::ShortBow, 1, MonsterType::Human});
    EXPECT_TRUE(bow->usesAmmo);
    EXPECT_EQ(bow->ammoType, StackType::Arrow);
    EXPECT_EQ(bow->additionalHandsUsedWhenHeld, 1);
    // The bow's own size, 0.75, differs from the 1.3 that getWeaponSize reports for the same type
    // further down; the two are not interchangeable.
    EXPECT_EQ(bow->size, 0.75);
    EXPECT_EQ(bow->body[2]->m->name, text::text("items.materials.taught"));
    EXPECT_EQ(bow->missSound->cue_, "arrowmiss");
    EXPECT_EQ(maker::getWeaponSize(WeaponType::ShortBow), 1.3);

    ItemPtr dart = maker::weapon({WeaponType::Dart, 1, MonsterType::Human});
    EXPECT_TRUE(dart->thrownWeapon);
    ItemPtr arrow = maker::weapon({WeaponType::Arrow, 0.7, MonsterType::Human});
    EXPECT_EQ(arrow->type, ItemType::Ammunition);
    EXPECT_EQ(arrow->wearType, WearType::None);
    EXPECT_TRUE(arrow->stackable && arrow->fragile);
    EXPECT_EQ(arrow->body[1]->sharpness, 0);  // an arrowhead is not sharpened
    ItemPtr rock = maker::weapon({WeaponType::Rock, 1, MonsterType::Human});
    EXPECT_EQ(rock->stackType, StackType::Rock);
    EXPECT_EQ(rock->body[0]->m->makeUp, MakeUp::Mineral);
    EXPECT_FALSE(rock->body[0]->m->isGem);
    ItemPtr sling = maker::weapon({WeaponType::Sling, 1, MonsterType::Human});
    EXPECT_EQ(sling->ammoType, StackType::Rock);
  });
  // The knife can be made but has an empty name.
  EXPECT_TRUE(maker::weapon({WeaponType::Knife, 1, MonsterType::Human})->nameOnly().empty());
  EXPECT_EQ(maker::skillFor(WeaponType::Knife), SkillType::DaggersAndKnives);
  // A dagger needs no skill, which the test of job weapons further down relies on.
  EXPECT_EQ(maker::skillFor(WeaponType::Dagger), SkillType::None);
  // A size of 900, against 1.3 for the bow, is what keeps the knife out of a creature's hands in
  // the test of jobless creatures.
  EXPECT_EQ(maker::getWeaponSize(WeaponType::Knife), 900);
}

// The profile allows materials up to sophistication 4. Orders that name no material leave the
// choice to the maker, so those checks look at make-up, skill and slot rather than at one
// material.
TEST_F(MakerTest, ArmourHasItsPiecesSkillsAndSlots) {
  useProfile(profileOf(4));
  core::withSeed(3, [&] {
    items::ArmorAttributes plate = order(ArmorType::BreastPlate);
    plate.material = MaterialType::Iron;
    ItemPtr breast = maker::armor(plate);
    ASSERT_TRUE(breast);
    ASSERT_EQ(breast->body.size(), 2u);
    EXPECT_EQ(breast->body[1]->name, text::text("items.pieces.strap"));
    EXPECT_EQ(breast->requiredSkill, SkillType::PlateArmor);
    EXPECT_EQ(breast->useSound->cue_, "armorhitplate01");
    EXPECT_EQ(breast->wearType, WearType::Torso);

    items::ArmorAttributes chain = order(ArmorType::BreastPlate);
    chain.material = MaterialType::Iron;
    // Type and material match the plate order above; this flag alone moves the piece to the chain
    // skill and softens it. Iron of hardness 4 becomes 2.8.
    chain.makeChain = true;
    ItemPtr mail = maker::armor(chain);
    EXPECT_EQ(mail->requiredSkill, SkillType::ChainArmor);
    EXPECT_DOUBLE_EQ(mail->body[0]->m->hardness, items::materialOf(MaterialType::Iron)->hardness * 0.7);

    items::ArmorAttributes brig = order(ArmorType::Brigandine);
    ItemPtr b = maker::armor(brig);
    ASSERT_TRUE(b);
    EXPECT_EQ(b->body[1]->name, text::text("items.pieces.cover"));
    EXPECT_EQ(b->requiredSkill, SkillType::ChainArmor);
    EXPECT_EQ(b->body[0]->m->makeUp, MakeUp::Metal);
    // The list names make-ups that are barred, not those allowed. A brigandine needs metal for its
    // first piece, so with metal barred the maker returns null instead of picking something else.
    brig.jobMaterialRestrictions = {MakeUp::Metal};
    EXPECT_EQ(maker::armor(brig), nullptr);

    items::ArmorAttributes legs = order(ArmorType::Leggings);
    ItemPtr leggings = maker::armor(legs);
    ASSERT_TRUE(leggings);
    EXPECT_EQ(leggings->wearType, WearType::Waist);

    items::ArmorAttributes shield = order(ArmorType::Shield);
    ItemPtr s = maker::armor(shield);
    ASSERT_TRUE(s);
    EXPECT_EQ(s->size, 1.2);
    EXPECT_EQ(s->requiredSkill, SkillType::Shields);
    EXPECT_EQ(s->baseBlockPercentage, 0.1);
    EXPECT_EQ(s->baseDamageAfterBlock, 0.8);
  });
  // These types are still made, so callers get an item, but its name is empty.
  for (ArmorType blank : {ArmorType::Belt, ArmorType::Cap, ArmorType::Hat, ArmorType::Sleeves}) {
    ItemPtr item = maker::armor(order(blank));
    ASSERT_TRUE(item);
    EXPECT_TRUE(item->nameOnly().empty());
  }
  EXPECT_EQ(maker::wearTypeFor(ArmorType::Buckler), WearType::Arms);
  EXPECT_EQ(maker::wearTypeFor(ArmorType::None), WearType::None);
  EXPECT_TRUE(maker::isPair(ArmorType::Boots));
  EXPECT_FALSE(maker::isPair(ArmorType::Helmet));
}

// The two makers fail differently when no material fits: weapon throws, while armor returns null.
// Callers must be ready for both.
TEST_F(MakerTest, AProfileThatLeavesNoMaterialFailsAndARecipelessOneGivesUp) {
  useProfile(profileOf(-1, {{WeaponType::Dagger, 0}}));
  // Caught by hand so that the whole message can be compared, which EXPECT_THROW would not do.
  try {
    maker::weapon({WeaponType::Dagger, 1, MonsterType::Human});
    FAIL() << "no error";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "Index was out of range. (ItemMaker: no material matched the weapon query)");
  }
  EXPECT_EQ(maker::armor(order(ArmorType::Helmet)), nullptr);
  // With only a knife and a sword on offer, randomWeapon returns null and does not throw.
  useProfile(profileOf(4, {{WeaponType::Knife, 0}, {WeaponType::Sword, 0}}));
  EXPECT_EQ(core::withSeed(2, [] { return maker::randomWeapon(MonsterType::Human); }), nullptr);
}

TEST_F(MakerTest, AJoblessCreatureIsNeverGivenAWeaponNoOneCanHold) {
  auto player = party();
  auto ann = player->hero.front();
  auto profile = profileOf(4, {{WeaponType::Knife, 0}, {WeaponType::Dagger, 0}});
  // Both weapons have rarity 0 and so are equally open to any roll; the dagger on all twenty seeds
  // shows that the knife is filtered out and not just unlucky.
  for (double seed = 1; seed <= 20; ++seed)
    EXPECT_EQ(core::withSeed(seed, [&] { return maker::chooseWeaponForActor(profile, *ann); }), WeaponType::Dagger);
  auto knives = profileOf(4, {{WeaponType::Knife, 0}});
  // The first draw is the rarity roll, and it appears in the error text below as 0.5.
  FixedDraws draws({0.5, 0});
  try {
    maker::chooseWeaponForActor(knives, *ann);
    FAIL() << "no error";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "Human has no weapons at 0.5 rarity.");
  }
}

TEST_F(MakerTest, AJobGetsAWeaponOfASkillItHoldsElseOneThatNeedsNone) {
  auto player = party();
  auto ann = player->hero.front();
  auto job = actors::makeJob(JobType::Fighter, true, ann);
  // The skills that come with the job are emptied, so that the spear skill added below is the only
  // one it holds.
  job->skills = {};
  auto profile = profileOf(4, {{WeaponType::Dagger, 0}, {WeaponType::LongSword, 0}, {WeaponType::Spear, 0}});
  auto skill = std::make_shared<actors::Skill>();
  skill->type = SkillType::Spears;
  skill->level = 1;
  job->skills[SkillType::Spears] = skill;
  // The race can bring skills too; they are cleared so that only the job's count.
  ann->race->skills = {};
  for (double seed = 1; seed <= 10; ++seed)
    EXPECT_EQ(core::withSeed(seed, [&] { return maker::chooseWeapon(profile, *job); }), WeaponType::Spear);
  // With no skill left the long sword and the spear are out of reach, and the dagger remains
  // because it requires none.
  job->skills = {};
  for (double seed = 1; seed <= 10; ++seed)
    EXPECT_EQ(core::withSeed(seed, [&] { return maker::chooseWeapon(profile, *job); }), WeaponType::Dagger);
}

}  // namespace
