// Wear advice: options, ratios, verdicts, phrases and buying and equipping
// at once.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "maker_fixture.h"
#include "actors/part.h"
#include "items/inventory.h"
#include "items/shop_face.h"
#include "items/wear_advice.h"
#include "text/text.h"

namespace {

using items::ItemPtr;
using items::WearOption;

// A shop of a few items at fixed prices.
class FakeShop : public items::ShopFace {
 public:
  // One price for whatever is asked about; the tests change it between purchases.
  int32_t price = 10;
  items::ItemList stock;
  int32_t unitBuyPrice(const items::Item&) const override { return price; }
  // Hands out the stock itself, so a test can see whether a purchase took the item out.
  items::ItemList& items() override { return stock; }
  // Adds the gold the player has at the time of the call, which shows whether the line was made
  // before or after paying.
  std::string withGoldRemaining(const std::string& line, const actors::Player& player) const override {
    return line + " " + std::to_string(player.gold());
  }
};

using WearAdviceTest = MakerTest;

// The new score comes first and the old one second. An old score of 0 cannot be divided by, so 1
// over 0 gives the cap of 10, while 0 over 0 counts as equal and gives 1. A true ratio of 50 is
// cut to 10 too, and 3 over 2 stays 1.5.
TEST_F(WearAdviceTest, RatiosAreCappedAndAnEmptyOldScoreGivesTheCap) {
  EXPECT_EQ(items::scoreRatio(1, 0), 10);
  EXPECT_EQ(items::scoreRatio(0, 0), 1);
  EXPECT_EQ(items::scoreRatio(50, 1), 10);
  EXPECT_EQ(items::scoreRatio(3, 2), 1.5);
  auto garment0 = garment(MaterialType::Leather, 0);
  auto garment1 = garment(MaterialType::Leather, 1);
  EXPECT_EQ(items::scoreRatio(items::armorScore(*garment1), items::armorScore(*garment0)), 10);
}

// A percent of -1 means the phrase takes no percent; any value from 0 up is passed to the text.
struct PhraseCase {
  const char* kind;
  std::optional<double> ratio;
  const char* key;
  int32_t percent;
};

TEST_F(WearAdviceTest, EachOptionHasItsPhrase) {
  auto player = party();
  auto ann = player->hero.front();
  ItemPtr old = weapon();
  ItemPtr sword = weapon();
  std::string name = items::heroFirstName(*ann), oldName = old->name();
  // Small differences read as the same: 1.04 and 0.96 name no percent. At 1.05 the item is 5
  // percent better, and at 0.9 it is 10 percent worse. An option of another kind has no ratio at
  // all, and its phrase names just the hero and the old item.
  const PhraseCase cases[] = {
      {items::kWearCompare, 1.04, "explore.wear.same", -1},   {items::kWearCompare, 1.05, "explore.wear.better", 5},
      {items::kWearCompare, 0.9, "explore.wear.worse", 10},   {items::kWearCompare, 0.96, "explore.wear.same", -1},
      {items::kWearOtherKind, std::nullopt, "explore.wear.inPlaceOf", -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key);
    // The values go by position: hero, body part, the item replaced, kind, ratio. These phrases
    // need no part, so it is null.
    WearOption o{ann, nullptr, old, c.kind, c.ratio};
    std::string expected = c.percent >= 0
                               ? text::text(c.key, {{"name", name}, {"old", oldName}, {"percent", c.percent}})
                               : text::text(c.key, {{"name", name}, {"old", oldName}});
    EXPECT_EQ(items::wearAdvicePhrase(o, *sword), expected);
  }
  // The bound for an upgrade is the one the phrases use: what reads as better counts as an
  // upgrade, and what reads as the same does not.
  EXPECT_TRUE(items::isUpgrade({ann, nullptr, old, items::kWearCompare, 1.05}));
  EXPECT_FALSE(items::isUpgrade({ann, nullptr, old, items::kWearCompare, 1.04}));
  EXPECT_EQ(items::wearAdvicePhrase({ann, nullptr, nullptr, items::kWearEmpty, {}}, *sword),
            text::text("explore.wear.emptyHanded", {{"name", name}}));
  // The kind is the same as for the sword above, but the item decides the words: a weapon finds
  // the hero empty-handed, a garment finds nothing worn.
  EXPECT_EQ(items::wearAdvicePhrase({ann, nullptr, nullptr, items::kWearEmpty, {}}, *garment(MaterialType::Iron, 1)),
            text::text("explore.wear.nothingWorn", {{"name", name}}));
  EXPECT_EQ(items::wearAdvicePhrase({ann, nullptr, nullptr, items::kWearBareHanded, {}}, *sword),
            text::text("explore.wear.bareHanded", {{"name", name}}));
}

TEST_F(WearAdviceTest, AFreeHandIsOfferedOnlyWhenNoHandHoldsAWeapon) {
  auto player = party();
  auto ann = player->hero.front();
  ItemPtr dagger = weapon(WeaponType::Dagger, 1, MaterialType::Iron, PieceType::Blade, 4, 0.5);
  auto first = items::bestWearOption(*dagger, ann);
  ASSERT_TRUE(first);
  // Nothing is wielded yet, and either way of having a free hand is accepted.
  EXPECT_TRUE(first->kind == items::kWearEmpty || first->kind == items::kWearBareHanded);

  ItemPtr sword = weapon();
  ann->equip(sword);
  auto option = items::bestWearOption(*dagger, ann);
  ASSERT_TRUE(option);
  // Once the sword is in hand, the dagger is weighed against it and no free hand is offered any
  // more.
  EXPECT_EQ(option->kind, items::kWearCompare);
  EXPECT_EQ(option->replaces, sword);
  ASSERT_TRUE(option->ratio);
  // Both scores are taken for the same hero and the same part, the dagger's over the sword's. The
  // dagger is the weaker one, so the ratio falls below 1; swapped arguments would turn it into an
  // upgrade.
  EXPECT_DOUBLE_EQ(*option->ratio, items::scoreRatio(items::weaponScore(*dagger, *option->part, *ann),
                                                     items::weaponScore(*sword, *option->part, *ann)));
  EXPECT_LT(*option->ratio, 1);

  ItemPtr bow = weapon(WeaponType::ShortBow, 1, MaterialType::Ash, PieceType::Shaft, 8, 0.75);
  bow->usesAmmo = true;
  auto other = items::bestWearOption(*bow, ann);
  ASSERT_TRUE(other);
  EXPECT_EQ(other->kind, items::kWearOtherKind);
  // A bow and a sword are not scored against each other, so ratio is empty here and must be
  // checked before it is read.
  EXPECT_FALSE(other->ratio);
  // Without a ratio nobody can be called better off, and the verdict falls back to the bare name.
  EXPECT_EQ(items::wearVerdict(*bow, player->hero), bow->name());
}

TEST_F(WearAdviceTest, TheVerdictNamesWhoIsBetterOffNoOneOrAnEnchantment) {
  auto player = party();
  auto ann = player->hero.front();
  auto bob = hero(player);
  player->hero.push_back(bob);
  // Both heroes start with equal swords made with 0.5, so the one made with 1 suits both, and the
  // verdict lists them in party order.
  ann->equip(weapon(WeaponType::Sword, 0.5));
  bob->equip(weapon(WeaponType::Sword, 0.5));
  ItemPtr better = weapon(WeaponType::Sword, 1);
  EXPECT_EQ(items::wearVerdict(*better, player->hero),
            text::text("items.verdict.better",
                       {{"item", better->name()},
                        {"names", text::joinList({items::heroFirstName(*ann), items::heroFirstName(*bob)})}}));
  // Ann and Bob gain equally, and the ranking must leave equals in party order, so Ann stays
  // first.
  EXPECT_EQ(items::rankWearOptions(*better, player->hero).front().hero, ann);  // stable among equals

  ItemPtr skilled = weapon();
  // Neither hero can use a weapon that asks for this skill. The label passed as the third argument
  // takes the place of the item's name in the verdict.
  skilled->requiredSkill = SkillType::LargeSwords;
  EXPECT_EQ(items::wearVerdict(*skilled, player->hero, "label"), text::text("items.verdict.noOne", {{"item", "label"}}));

  // Equal to what both already hold, so nobody gains and only the name is left. The same sword
  // with an element is then called enchanted, since its score alone would not show the difference.
  ItemPtr same = weapon(WeaponType::Sword, 0.5);
  EXPECT_EQ(items::wearVerdict(*same, player->hero), same->name());
  same->element = Element::Fire;
  EXPECT_EQ(items::wearVerdict(*same, player->hero), text::text("items.verdict.enchanted", {{"item", same->name()}}));
  // A weapon's own stats are in its score: a sharpness perk alone is no
  // enchantment.
  ItemPtr sharp = weapon(WeaponType::Sword, 0.5);
  auto perk = std::make_shared<items::ItemPerk>();
  perk->perkStat = PerkStat::Sharpness;
  perk->bonus = 0.01;
  sharp->body[0]->perks = {perk};
  EXPECT_EQ(items::wearVerdict(*sharp, player->hero), sharp->name());
  // In use or not gear: the label.
  EXPECT_EQ(items::wearVerdict(*ann->getWieldedWeapons(WeaponPick::NoBody).front(), player->hero, "held"), "held");
  EXPECT_EQ(items::wearVerdict(*stack(StackType::HealingPotion, 1), player->hero, "potion"), "potion");

  menus::MenuItem row;
  // The row carries the item as its payload and has no name yet; the verdict for that item becomes
  // the name.
  row.element = menus::MenuPayload::object(better);
  menus::Menu rows({row});
  items::labelWithVerdicts(rows, player->hero);
  EXPECT_EQ(rows.items[0].name, items::wearVerdict(*better, player->hero));
  EXPECT_EQ(items::toPackLine(*better, player->hero),
            text::text("explore.wear.toPackSuits",
                       {{"item", better->name()},
                        {"names", text::joinList({items::heroFirstName(*ann), items::heroFirstName(*bob)})}}));
  // The sword still has its element here, but the pack line names heroes who would gain, and an
  // enchantment alone adds none.
  EXPECT_EQ(items::toPackLine(*same, player->hero), text::text("explore.wear.toPack", {{"item", same->name()}}));
}

TEST_F(WearAdviceTest, BuyingAndEquippingPaysTakesAndSaysWhatCameOff) {
  auto player = party();
  auto ann = player->hero.front();
  // 25 gold at a price of 10 leaves 15, which is the number the first line must end with.
  player->setGold(25);
  ItemPtr old = weapon(WeaponType::Sword, 0.5);
  ann->equip(old);
  FakeShop shop;
  ItemPtr sword = weapon(WeaponType::Sword, 1);
  shop.stock = {sword};
  // The option is worked out before the purchase, while the old sword is still in hand, and is
  // then passed on to be carried out.
  auto option = items::bestWearOption(*sword, ann);
  ASSERT_TRUE(option);
  auto lines = items::buyAndEquip(*player, shop, sword, *option);
  EXPECT_EQ(player->gold(), 15);
  EXPECT_TRUE(shop.stock.empty());
  ASSERT_EQ(lines.size(), 3u);
  // The lines come in the order of events: bought, wielded, then what came off. The 15 shows that
  // the money was taken before the line was made.
  EXPECT_EQ(lines[0], text::text("menus.shop.bought", {{"item", sword->name()}}) + " 15");
  EXPECT_EQ(lines[1], text::text("explore.wear.wields", {{"name", items::heroFirstName(*ann)}, {"item", sword->name()}}));
  EXPECT_EQ(lines[2], items::toPackLine(*old, player->hero));
  EXPECT_TRUE(sword->inUse);

  // Too little gold: nothing changes.
  ItemPtr dear = weapon();
  shop.stock = {dear};
  // 100 against the 15 gold left. An empty list of lines is how a failed purchase is told, and
  // neither gold nor stock may have moved.
  shop.price = 100;
  EXPECT_TRUE(items::buyAndEquip(*player, shop, dear, *items::bestWearOption(*dear, ann)).empty());
  EXPECT_EQ(player->gold(), 15);
  EXPECT_EQ(shop.stock.size(), 1u);

  // A refusal keeps the paid item in the hero's pack.
  shop.price = 5;
  ItemPtr huge = weapon(WeaponType::Claymore, 1, MaterialType::Iron, PieceType::Blade, 15, 9);
  shop.stock = {huge};
  // Built by hand to force the far too large claymore into a hand, without asking bestWearOption
  // whether it fits.
  WearOption forced{ann, ann->getPartFromWearType(WearType::Hands).front(), nullptr, items::kWearEmpty, {}};
  lines = items::buyAndEquip(*player, shop, huge, forced);
  // Payment and equipping are separate steps: the price of 5 is gone, 15 down to 10, and the item
  // has changed owner although the hero cannot wield it. Hence it must be in the pack and not in
  // use.
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_FALSE(huge->inUse);
  EXPECT_TRUE(ann->inv->holds(*huge));
  EXPECT_EQ(player->gold(), 10);
}

}  // namespace
