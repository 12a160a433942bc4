// A shop's keeper, name and prices, and the lines the shop menus speak.
#include "dungeon/shop.h"

#include <algorithm>

#include "actors/actor.h"
#include "actors/monster_template.h"
#include "actors/player.h"
#include "content/names.h"
#include "core/enum_names.h"
#include "core/random.h"
#include "dungeon/floor_makers.h"
#include "items/blanks.h"
#include "items/item_deps.h"
#include "items/rounding.h"
#include "text/text.h"

namespace dungeon {

namespace {

int32_t rounded(double x) { return static_cast<int32_t>(items::roundHalfUp(x)); }

// Without a given count, a price covers the whole stack.
int32_t defaultCount(const items::Item& item) { return item.stackable ? item.inStack : 1; }

std::string priceRow(const items::Item& item, int32_t price) {
  const char* key = item.stackable && item.inStack > 1 ? "explore.shop.priceRowEach" : "explore.shop.priceRow";
  return text::text(key, {{"item", item.name()}, {"price", price}});
}

}  // namespace

Shop::Shop(bool create, int32_t floorIndex) : floor(floorIndex) {
  if (!create) return;
  itemMakers = floorItemMakers(floorIndex);
  auto maker = core::pick(itemMakers);
  // With no makers or no template the shop has no keeper, and initialize then names it with an
  // empty keeper.
  if (maker)
    if (auto tmpl = items::itemDeps().monsterTemplate(*maker)) {
      shopKeeper = actors::newActor(*tmpl);
      core::NameGenerator::nameActor(*shopKeeper, tmpl->nameType);
    }
  goldGivenThreshold = 100;
  markup = 1.4;
  markDown = 0.5;
  quality = 1.1;
  magicChance = 0.1;
}

// type, isSecret and floor must be final before this call, since the name and the stock follow
// from them.
void Shop::initialize() {
  std::string keeper = shopKeeper ? items::trimBlanks(shopKeeper->firstName()) : std::string();
  std::string typeWord = text::text("dungeon.shop.types." + std::string(enumName(type).value_or("None")));
  if (isSecret) {
    name = text::text("dungeon.shop.secretName", {{"keeper", keeper}, {"type", typeWord}});
    // Raised before generateItems, because shelving reads both quality and magicChance.
    magicChance = 0.5;
    quality = 1.5;
  } else {
    name = text::text("dungeon.shop.name", {{"keeper", keeper}, {"type", typeWord}});
  }
  generateItems();
}

// Judges the whole stack, not one unit: 20 pieces worth 0.1 at markup 1.4 come to 2.8, rounded to
// 3, and pass, though a single one would round to 0.
bool Shop::hasValue(const items::Item& item) const {
  return rounded(item.worth() * (item.stackable ? item.inStack : 1) * markup) > 0;
}

// The lower limit of 1 keeps cheap units of a stack that passed hasValue from being free.
int32_t Shop::unitBuyPrice(const items::Item& item) const { return std::max(1, rounded(item.worth() * markup)); }

// Rounds per unit before multiplying, so the total agrees with the unit price in the row: worth 3
// at markup 1.4 is 4 each, and five cost 20, not 21.
int32_t Shop::buyPrice(const items::Item& item, std::optional<int32_t> count) const {
  return unitBuyPrice(item) * count.value_or(defaultCount(item));
}

// Can be 0, unlike the buying price: worth 0.8 at markdown 0.5 is 0.4 and rounds to 0. Key items
// are 0 whatever their worth.
int32_t Shop::unitSellPrice(const items::Item& item) const {
  return item.keyItem() ? 0 : rounded(item.worth() * markDown);
}

int32_t Shop::sellPrice(const items::Item& item, std::optional<int32_t> count) const {
  return unitSellPrice(item) * count.value_or(defaultCount(item));
}

// A unit price of 0 is the refusal, which is how key items and near worthless goods are turned
// away.
bool Shop::wants(const items::Item& item) const { return unitSellPrice(item) > 0; }

std::string Shop::buyRow(const items::Item& item) const { return priceRow(item, unitBuyPrice(item)); }

std::string Shop::sellRow(const items::Item& item) const {
  if (!wants(item)) return text::text("explore.shop.notWantedRow", {{"item", item.name()}});
  return priceRow(item, unitSellPrice(item));
}

std::vector<std::shared_ptr<actors::Actor>> Shop::party() const {
  auto player = actors::getPlayer();
  return player ? player->hero : std::vector<std::shared_ptr<actors::Actor>>{};
}

std::string Shop::withGoldRemaining(const std::string& line, const actors::Player& player) const {
  // The namespace is spelled out because the member of the same name hides the free function.
  return dungeon::withGoldRemaining(line, player.gold());
}

std::string withGoldRemaining(const std::string& line, int32_t gold) {
  return line + " " + text::text("menus.shop.goldRemaining", {{"gold", gold}});
}

std::string withGoldNow(const std::string& line, int32_t gold) {
  return line + " " + text::text("menus.shop.goldNow", {{"gold", gold}});
}

bool isSellable(const items::Item& item) {
  if (item.inUse || item.keyItem()) return false;
  return item.type != ItemType::Ammunition || item.isSpecialAmmo();
}

}  // namespace dungeon
