// An actor's things seen from the actor: what its description says it
// wears, wields and has stuck in it, the copies a phantom clone gets, and
// the gear that comes off before a change of shape.
#include <gtest/gtest.h>

#include "item_fixture.h"
#include "actors/shape_changer.h"
#include "text/text.h"

namespace {

using items::ItemPtr;

using ActorItems = ItemTest;

TEST_F(ActorItems, TheDescriptionNamesWhatIsWornWieldedOnceAndStuckByKind) {
  auto player = party();
  auto ann = player->hero.front();
  EXPECT_NE(ann->describe().find(text::text("actors.describe.noEquipment", {{"he", text::subjectPronoun(*ann)}})),
            std::string::npos);

  ItemPtr great = maker->weapon({WeaponType::GreatSword, 1, MonsterType::Human});
  ItemPtr tunic = garment(MaterialType::Leather, 1);
  ann->equip(great);
  ann->equip(tunic);
  ItemPtr arrow = maker->weapon({WeaponType::Arrow, 1, MonsterType::Human});
  ann->body.front()->struckBY = {arrow, arrow->clone(), arrow->clone()};
  std::string said = ann->describe();
  // Held in two hands, the sword is named once.
  size_t first = said.find(great->name());
  ASSERT_NE(first, std::string::npos) << said;
  EXPECT_EQ(said.find(great->name(), first + 1), std::string::npos) << said;
  EXPECT_NE(said.find(tunic->name()), std::string::npos) << said;
  EXPECT_NE(said.find(text::text("actors.describe.stuckStack",
                                 {{"count", 3}, {"kind", text::text("actors.describe.stuckKinds.Arrow")}})),
            std::string::npos)
      << said;
}

TEST_F(ActorItems, APhantomCloneHasItsOwnCopyOfEachThingHoweverOftenItIsHeld) {
  auto player = party();
  auto ann = player->hero.front();
  ItemPtr great = maker->weapon({WeaponType::GreatSword, 1, MonsterType::Human});
  ann->equip(great);
  auto copy = ann->clone();
  auto held = copy->getWieldedWeapons(WeaponPick::NoBody);
  ASSERT_EQ(held.size(), 2u);
  EXPECT_EQ(held[0], held[1]);
  EXPECT_NE(held[0], great);
  EXPECT_TRUE(held[0]->isPhantom);
  EXPECT_TRUE(copy->inv->holds(*held[0]));
  EXPECT_EQ(copy->inv->items.size(), ann->inv->items.size());
  // The copy's item points at the copy's part.
  auto part = held[0]->equippedBy.lock();
  ASSERT_TRUE(part);
  EXPECT_EQ(part->equipped, held[0]);
  EXPECT_NE(std::find(copy->body.begin(), copy->body.end(), part), copy->body.end());
  EXPECT_FALSE(copy->bodyWeapons.empty());
}

TEST_F(ActorItems, AChangeOfShapeTakesTheGearOffFirstAndGivesTheNewShapeItsNaturalWeapons) {
  auto player = party();
  auto ann = player->hero.front();
  ItemPtr sword = weapon();
  ItemPtr tunic = garment(MaterialType::Leather, 1);
  ann->equip(sword);
  ann->equip(tunic);
  actors::ShapeChanger change(ann, MonsterType::Wolf, 1, 1);
  EXPECT_FALSE(sword->inUse);
  EXPECT_FALSE(tunic->inUse);
  EXPECT_TRUE(ann->inv->holds(*sword));
  EXPECT_TRUE(ann->inv->holds(*tunic));
  change.change();
  EXPECT_TRUE(ann->getWieldedWeapons(WeaponPick::NoBody).empty());
  EXPECT_FALSE(ann->bodyWeapons.empty());
  for (const auto& w : ann->bodyWeapons) EXPECT_EQ(w->size, ann->size());
}

}  // namespace
