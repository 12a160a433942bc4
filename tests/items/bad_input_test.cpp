// Saved items and players may hold anything: an item without pieces, a
// quality or size that is not a number, a name that is only the
// unidentified prefix, a party with nobody alive or nobody at all, counts
// beyond a stack. Nothing crashes and nothing is lost or made from nothing.
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

#include "item_fixture.h"
#include "items/party_items.h"
#include "items/quiver.h"
#include "page/callbacks.h"
#include "page/sim/sim.h"
#include "text/text.h"

namespace {

using items::Item;
using items::ItemList;
using items::ItemPtr;

using BadItemInput = ItemTest;

TEST_F(BadItemInput, AnItemWithoutPiecesHasNoWorthAndSaysSoThroughTheGuard) {
  auto bare = std::make_shared<Item>();
  bare->setName("Lump");
  bare->baseWorth_ = 4;  // as a save holds it
  EXPECT_THROW(bare->calculateWorth(), std::runtime_error);
  EXPECT_THROW(bare->setBaseWorth(5), std::runtime_error);
  page::runGuarded([&] { bare->initialize(); });
  ASSERT_FALSE(page::sim::consoleLines().empty());
  EXPECT_NE(page::sim::consoleLines().back().text.find("Sequence contains no elements"), std::string::npos);
  // Everything else still answers.
  EXPECT_EQ(bare->name(), "Lump");
  EXPECT_FALSE(bare->describe().empty());
  EXPECT_EQ(bare->calculateFame(), 0);
  EXPECT_EQ(bare->ammoRating(), 0);
  EXPECT_TRUE(bare->clone()->body.empty());
  ItemPtr sword = weapon();
  EXPECT_GT(sword->isBetter(*bare), 0);
  bare->type = ItemType::Weapon;
  sword->compare(*bare);
  bare->compare(*sword);
}

TEST_F(BadItemInput, NotANumberQualityAndSizeReadAsTheirBandsAndStackOnlyWithTheirLike) {
  ItemPtr sword = weapon();
  sword->parameters.craftsmanship = std::nan("");
  sword->size = std::nan("");
  std::string name = sword->name();
  EXPECT_NE(name.find(text::text("items.quality.unknown")), std::string::npos) << name;
  EXPECT_NE(name.find(text::text("items.size.monstrous")), std::string::npos) << name;
  EXPECT_FALSE(sword->describe().empty());
  auto player = party();
  auto ann = player->hero.front();
  // A size that is not a number needs one hand.
  EXPECT_EQ(ann->getNumberOfNeededParts(*sword), 1);
  EXPECT_TRUE(ann->equip(sword));
  EXPECT_EQ(ann->getWieldedWeapons(WeaponPick::NoBody), (ItemList{sword}));
}

TEST_F(BadItemInput, ANameThatIsOnlyThePrefixReadsAsAnUnidentifiedNothing) {
  Item odd;
  odd.setBaseName(items::kUnidentifiedPrefix);
  EXPECT_FALSE(odd.identified());
  std::string unnamed = text::text("items.name.unidentified", {{"name", ""}});
  EXPECT_EQ(odd.singularName(), unnamed);
  EXPECT_EQ(odd.getBaseItemName(), "");
  std::string said = odd.name();
  EXPECT_EQ(said.find("  "), std::string::npos);
  EXPECT_TRUE(said.empty() || (said.front() != ' ' && said.back() != ' ')) << said;
}

TEST_F(BadItemInput, WithNobodyAliveOrNobodyAtAllItemsStayWhereTheyAre) {
  auto player = party();
  auto ann = player->hero.front();
  ann->dead = true;
  EXPECT_EQ(player->leader(), nullptr);
  EXPECT_EQ(items::partyCarrier(*player), nullptr);
  // The fallen founder's pack still takes what is given.
  ItemPtr sword = weapon();
  EXPECT_TRUE(items::playerItemAdd(*player, sword));
  EXPECT_TRUE(ann->inv->holds(*sword));

  player->hero.clear();
  ItemPtr axe = weapon(WeaponType::HandAxe);
  ItemPtr arrow = maker->weapon({WeaponType::Arrow, 1, MonsterType::Human});
  arrow->inStack = 3;
  spoken.clear();
  EXPECT_FALSE(items::playerItemAdd(*player, axe));
  EXPECT_EQ(items::addToQuiver(*player, arrow), items::QuiverResult::Discarded);
  EXPECT_EQ(arrow->inStack, 3);
  EXPECT_TRUE(spoken.empty());
  EXPECT_TRUE(items::playerInventory(*player).items.empty());
  EXPECT_TRUE(player->allHeroesDefeated());
  EXPECT_EQ(player->leader(), nullptr);
}

TEST_F(BadItemInput, DroppingNeverTakesMoreThanTheStackAndNothingLeavesWithoutAGround) {
  auto player = party();
  ItemPtr potions = stack(StackType::HealingPotion, 2);
  EXPECT_TRUE(items::dropItem(*player, potions, 5, false));
  EXPECT_EQ(potions->inStack, 0);
  ASSERT_EQ(ground->items.size(), 1u);
  EXPECT_EQ(ground->items[0]->inStack, 2);
  EXPECT_FALSE(items::dropItem(*player, potions, 1, false));
  EXPECT_FALSE(items::dropItem(*player, stack(StackType::HealingPotion, 2), -3, false));
  EXPECT_EQ(ground->items.size(), 1u);

  ground = nullptr;
  ItemPtr more = stack(StackType::HealingPotion, 4);
  EXPECT_FALSE(items::dropItem(*player, more, 2, false));
  EXPECT_EQ(more->inStack, 4);
  EXPECT_FALSE(items::dropItem(*player, weapon(), 1, false));
}

}  // namespace
