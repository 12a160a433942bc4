// Outfits made by the real item maker: a new hero's staff from the staff
// recipe, foes armed and dressed from their species' profiles, and a bow
// that brings its arrows.
#include <gtest/gtest.h>

#include <cmath>

#include "maker_fixture.h"
#include "actors/part.h"
#include "items/item_deps.h"
#include "items/maker.h"
#include "items/quiver.h"
#include "text/text.h"

namespace {

using items::ItemPtr;

class RealOutfitTest : public MakerTest {
 protected:
  void SetUp() override {
    MakerTest::SetUp();
    // Set after the base SetUp, so these values stand whatever it did. With them the real maker
    // gets null for each of the three conditions it may ask for.
    items::itemDeps().newConditionPetrify.set([] { return nullptr; });
    items::itemDeps().newConditionPoison.set([] { return nullptr; });
    items::itemDeps().newConditionZombieRot.set([] { return nullptr; });
  }
};

TEST_F(RealOutfitTest, ANewHeroGetsTheStaffRecipeCutToItsSize) {
  // The two sizes take both branches of the name: 1.0 expects a branch 2.5 long, 0.5 a stick 1.25
  // long.
  for (double size : {1.0, 0.5}) {
    SCOPED_TRACE(size);
    auto player = party();
    auto ann = player->hero.front();
    ann->setSize(size);
    // The seed makes the draws repeatable. The wood itself is not fixed here: its density and name
    // are read back from the shaft.
    core::withSeed(2, [&] { ann->outfitForJob(JobType::Fighter); });
    auto held = ann->getWieldedWeapons(WeaponPick::NoBody);
    ASSERT_FALSE(held.empty());
    const ItemPtr& staff = held.front();
    ASSERT_EQ(staff->body.size(), 2u);
    const auto& shaft = staff->body[0];
    EXPECT_EQ(shaft->type, PieceType::Shaft);
    EXPECT_EQ(shaft->m->makeUp, MakeUp::Wood);
    EXPECT_EQ(shaft->craftsmanship, 0.8);
    EXPECT_DOUBLE_EQ(staff->size, 2.5 * size);
    // Mass follows size in a straight line: 4 times the density at size 1, 2 times at size 0.5.
    // The tolerance allows for rounding in the products.
    EXPECT_NEAR(staff->mass, 4 * shaft->m->density * size, 1e-9);
    const char* key = size < 1 ? "actors.starterWeapons.stick" : "actors.starterWeapons.branch";
    EXPECT_EQ(staff->nameOnly(), text::text(key, {{"material", shaft->m->name}}));
  }
}

TEST_F(RealOutfitTest, FoesAreArmedAndDressedFromTheirProfiles) {
  // Counted over all species and seeds, because one foe may rightly carry or wear nothing.
  int32_t armed = 0, dressed = 0;
  for (MonsterType type : {MonsterType::Goblin, MonsterType::Human, MonsterType::Orc}) {
    auto t = tmpl(type);
    if (!t->usesThings) continue;
    for (double seed = 1; seed <= 6; ++seed) {
      SCOPED_TRACE(seed);
      auto foe = core::withSeed(seed, [&] { return actors::newBareActor(*t); });
      // The body and the outfit are drawn from different seeds, 1 to 6 and 101 to 106, so each can
      // be repeated by itself.
      core::withSeed(seed + 100, [&] { foe->outfitFromTemplate(*t, OutfitKind::Full, core::GameDate()); });
      for (const auto& w : foe->getWieldedWeapons(WeaponPick::NoBody)) {
        ++armed;
        EXPECT_FALSE(w->nameOnly().empty());
        EXPECT_EQ(w->type, ItemType::Weapon);
        // A weapon that shoots must leave its wielder with ammunition chosen, not just with the
        // weapon in hand.
        if (w->usesAmmo) {
          EXPECT_TRUE(foe->chosenAmmo);
        }
      }
      // A part may be able to wear something and still be bare, so worn is checked before it is
      // read.
      for (const auto& p : foe->body)
        if (p->wearing && p->worn) {
          ++dressed;
          EXPECT_EQ(p->worn->type, ItemType::Clothing);
          EXPECT_EQ(p->worn->wearType, p->wearType);
        }
    }
  }
  // The checks above sit inside loops that may run over nothing; without these totals the test
  // would pass with foes that are all unarmed and bare.
  EXPECT_GT(armed, 0);
  EXPECT_GT(dressed, 0);
}

TEST_F(RealOutfitTest, ABowWithoutArrowsMakesItsOwn) {
  auto player = party();
  auto ann = player->hero.front();
  ItemPtr bow = core::withSeed(3, [] { return items::maker::weapon({WeaponType::ShortBow, 1, MonsterType::Human}); });
  // The test hands over no arrows, so the ammunition checked below can come only from equipping
  // the bow.
  ann->equip(bow);
  ASSERT_TRUE(ann->chosenAmmo);
  EXPECT_EQ(ann->chosenAmmo->stackType, StackType::Arrow);
  // The same object, not an equal one: the stack the hero shoots from is the one found in the
  // party's quiver.
  EXPECT_EQ(items::partyQuiver(*player, StackType::Arrow), ann->chosenAmmo);
  EXPECT_EQ(ann->chosenAmmo->body.size(), 2u);  // shaft and arrowhead
}

}  // namespace

namespace {

TEST_F(RealOutfitTest, TheWiredMakerHandsOutItsRecipesKeysAndTreasures) {
  auto made = actors::actorDeps().itemMaker();
  // The cast gives null for another kind of maker, so this proves which class is wired in before
  // its products are looked at.
  ASSERT_TRUE(std::dynamic_pointer_cast<items::RecipeItemMaker>(made));
  auto key = made->chestKey();
  EXPECT_EQ(key->stackType, StackType::ChestKey);
  EXPECT_EQ(key->nameOnly(), text::text("items.keys.skeletonKey"));
  auto card = actors::actorDeps().getSpecialTreasureFromType(SpecialItemId::GoblinCard);
  ASSERT_TRUE(card);
  EXPECT_TRUE(card->keyItem());
  // The craftsman takes its species from the template it is given.
  EXPECT_EQ(actors::actorDeps().getCraftsman(*tmpl(MonsterType::Goblin)).monsterType, MonsterType::Goblin);
}

}  // namespace
