// Random loot: weapons, armour, potions, scrolls and ammunition of the
// species that make things near a floor, chests, and the piles of the
// floors.
#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "actors/fence.h"
#include "actors/monster_template.h"
#include "content/game_database.h"
#include "core/global_reset.h"
#include "core/random.h"
#include "items/chest_key.h"
#include "items/inventory.h"
#include "items/item_constants.h"
#include "items/item_deps.h"
#include "items/loot_deps.h"
#include "items/magic_items.h"
#include "items/maker.h"
#include "items/material_registry.h"
#include "items/potions.h"
#include "items/scroll.h"
#include "text/text.h"

namespace items {

namespace {
// A function-local static is built on first use, so other static initialisers can reach the table
// whatever order the translation units start in.
LootDeps& lootTable() {
  static LootDeps t;
  return t;
}
// Assigns a default LootDeps over the existing one, so references handed out by lootDeps stay
// valid but every dependency set before the reset is lost.
const core::ResetHook kReset([] { lootTable() = LootDeps(); });
}  // namespace

LootDeps& lootDeps() { return lootTable(); }

namespace maker {

namespace {

// A recipe-less type makes a blank item: a profile of such types gives
// up after this many instead of trying for ever.
constexpr int32_t kBlankAttempts = 20;

// Truncates before adding 1, so a product of 2.7 gives level 3 and any non-negative floor gives at
// least level 1.
int32_t magicLevel(int32_t floor) { return static_cast<int32_t>(std::trunc(floor * SET_MAGIC_FLOOR_DIVISOR)) + 1; }

// The map's values are dropped here, so the later pick from the keys does not see them.
template <typename T>
std::vector<T> keysOf(const core::OrderedMap<T, double>& map) {
  std::vector<T> out;
  for (const auto& [k, v] : map) out.push_back(k);
  return out;
}

std::shared_ptr<Piece> chestPiece(const std::string& key, MakeUp makeUp, double quality, double draw) {
  std::vector<std::shared_ptr<Material>> list;
  // Draw is a threshold: a higher one admits materials of higher rarity.
  for (auto& m : generatable())
    if (m->makeUp == makeUp && m->rarity <= draw) list.push_back(std::move(m));
  auto chosen = core::pick(actors::fenceMaterials(list));
  auto piece = std::make_shared<Piece>();
  piece->name = text::text(key);
  // When no material qualifies a default one is used, so the piece's material is never null; chest
  // reads its name without checking.
  piece->m = chosen.value_or(std::make_shared<Material>());
  piece->craftsmanship = quality;
  return piece;
}

}  // namespace

// Craftsman and permitted types are settled once, and only the type is drawn again when a blank
// item comes out, recognised by its empty name. Null means no template, no permitted type or
// twenty blanks in a row.
ItemPtr randomWeapon(MonsterType species) {
  auto tmpl = itemDeps().monsterTemplate(species);
  if (!tmpl) return nullptr;
  CraftsmanLite c = getCraftsman(*tmpl);
  auto types = actors::fenceWeaponTypes(keysOf(tmpl->craftsDetails.weapons));
  for (int32_t attempt = 0; attempt < kBlankAttempts; ++attempt) {
    auto type = core::pick(types);
    if (!type) return nullptr;
    ItemPtr item = weapon({*type, c.quality, c.monsterType});
    if (!item->nameOnly().empty()) return item;
  }
  return nullptr;
}

ItemPtr randomArmor(MonsterType species) {
  auto tmpl = itemDeps().monsterTemplate(species);
  if (!tmpl) return nullptr;
  CraftsmanLite c = getCraftsman(*tmpl);
  auto types = actors::fenceArmorTypes(keysOf(tmpl->craftsDetails.armors));
  for (int32_t attempt = 0; attempt < kBlankAttempts; ++attempt) {
    auto type = core::pick(types);
    if (!type) return nullptr;
    ArmorAttributes order;
    order.type = *type;
    order.quality = c.quality;
    order.creator = c.monsterType;
    order.randomHideChainOrScale = true;
    ItemPtr item = armor(order);
    // A null from armor ends the search at once, while a blank piece only costs one attempt.
    if (!item) return nullptr;
    if (!item->nameOnly().empty()) return item;
  }
  return nullptr;
}

ItemPtr randomPotion() {
  // One draw is compared with every row, so it sets how wide the choice is. With rarities 0.3 and
  // 0.7, a draw of 0.5 admits only the first and a draw of 0.8 admits both.
  double e = core::randomFloat();
  bool fenced = actors::activeFence().has_value();
  std::vector<const db::ItemRarityRow*> rows;
  for (const auto& row : db::gameDatabase().ItemRarity) {
    if (row.id_type != 1 || row.rarity > e) continue;
    if (fenced && row.id == StackType::CureLycanthropyPotion) continue;
    rows.push_back(&row);
  }
  auto chosen = core::pick(rows);
  if (!chosen) return nullptr;
  const db::ItemRarityRow& row = **chosen;
  // The upper bound of randomInt is exclusive, hence the + 1: a row with stacks from 1 to 3 asks
  // for 1 to 4 and gets 1, 2 or 3.
  int32_t stack = core::randomInt(row.min_stack, row.max_stack + 1);
  // The same rows also hold the chest key, which potionOfStackType does not make. A row that is
  // neither a key nor a potion yields null.
  ItemPtr item = row.id == StackType::ChestKey ? std::make_shared<ItemChestKey>() : potionOfStackType(row.id);
  if (item) item->inStack = stack;
  return item;
}

ItemPtr ammunition(WeaponType kind, MonsterType species, int32_t floor, bool forceMagic) {
  auto tmpl = itemDeps().monsterTemplate(species);
  // Without a template the species itself is the maker, at quality 1, so ammunition can still be
  // made.
  CraftsmanLite c = tmpl ? getCraftsman(*tmpl) : CraftsmanLite{species, 1};
  ItemPtr item = weapon({kind, c.quality, c.monsterType});
  item->floorGenerated = floor;
  item->inStack = 1;
  // Ordinary ammunition keeps a stack of 1, the form in which addToQuiver holds it. Magic
  // ammunition is counted: 4 to 12 arrows, or 2 to 6 of any other kind. With forceMagic set no
  // chance is drawn.
  if (forceMagic || core::randomFloat() < SPECIAL_AMMO_PROBABILITY) {
    makeMagicAmmo(*item, magicLevel(floor));
    item->inStack = kind == WeaponType::Arrow ? core::randomInt(4, 13) : core::randomInt(2, 7);
  }
  return item;
}

// Both pieces share one quality and one draw, but each picks its own material. The chest is named
// after the container's material, and initialize runs only after the body and name are in place.
ItemPtr chest(double quality, double draw) {
  auto item = std::make_shared<Item>();
  item->openable = true;
  item->stationary = true;
  auto container = chestPiece("items.pieces.container", MakeUp::Wood, quality, draw);
  item->body.push_back(container);
  item->body.push_back(chestPiece("items.pieces.lid", MakeUp::Metal, quality, draw));
  item->setName(text::text("items.chest", {{"material", container->m->name}}));
  item->initialize();
  return item;
}

LootRandom standardRandom() {
  return {[](int32_t lower, int32_t upper) { return core::randomInt(lower, upper); },
          [] { return core::randomFloat(); }};
}

// The given random decides only what is chosen here: the kind, the maker, the ammunition type and
// the chance of magic. The functions called for the item itself still draw from core::random.
// Given makers replace the search by floor.
ItemPtr getRandomItemOfType(RandomItemType kind, int32_t floor, std::optional<std::vector<MonsterType>> makers,
                            std::optional<LootRandom> random) {
  LootRandom rnd = random ? *random : standardRandom();
  std::vector<MonsterType> from = makers ? *makers : makersNear(floor);
  // The upper bound is exclusive, so None is replaced by one of the values 1 to 5.
  if (kind == RandomItemType::None) kind = static_cast<RandomItemType>(rnd.whole(1, 6));
  auto drawMaker = [&]() -> std::optional<MonsterType> {
    if (from.empty()) return std::nullopt;
    return from[static_cast<size_t>(rnd.whole(0, static_cast<int32_t>(from.size())))];
  };
  switch (kind) {
    case RandomItemType::Weapon:
    case RandomItemType::Armor: {
      auto maker = drawMaker();
      if (!maker) return nullptr;
      bool isWeapon = kind == RandomItemType::Weapon;
      ItemPtr item = isWeapon ? randomWeapon(*maker) : randomArmor(*maker);
      // A missing weapon is returned as null, but missing armour raises an error, so callers have
      // to expect both.
      if (!item && !isWeapon)
        throw std::runtime_error(
            "Object reference not set to an instance of an object. (GetRandomItemOfType: RandomArmor returned null)");
      if (item && rnd.chance() > 1 - MAGIC_ITEM_PROBABILITY) makeMagic(*item, magicLevel(floor));
      return item;
    }
    case RandomItemType::Potion: return randomPotion();
    case RandomItemType::Scroll: return ItemScroll::getRandomScroll({1, floor + 1});
    case RandomItemType::Ammunition: {
      // Draws 0 to 3, and 0, 1 and 2 mean arrows: three in four are arrows, the rest rocks.
      WeaponType ammo = rnd.whole(0, 4) < 3 ? WeaponType::Arrow : WeaponType::Rock;
      auto maker = drawMaker();
      if (!maker) return nullptr;
      return ammunition(ammo, *maker, floor, false);
    }
    default: return nullptr;
  }
}

std::vector<MonsterType> makersNear(int32_t floor) {
  if (actors::activeFence()) return lootDeps().fenceMakers(floor);
  struct Maker {
    MonsterType type;
    core::IntRange range;
  };
  std::vector<Maker> makers;
  // The species' rows answer this: building every template for each roll
  // would cost more than the roll.
  for (MonsterType t : itemDeps().allMonsterTypes()) {
    const db::MonsterTemplateRow* row = actors::monsterTemplateRow(t);
    if (row && row->isImplemented && row->makesThings && row->floorRange) makers.push_back({t, *row->floorRange});
  }
  // Widens every range by one floor at a time and returns the first non-empty set, so the nearest
  // makers win. A maker for floors 5 to 8 is found for floor 3 at i = 2, since 5 - 2 = 3.
  for (int32_t i = 0; i <= MAKER_SEARCH_RADIUS; ++i) {
    std::vector<MonsterType> found;
    for (const Maker& m : makers)
      if (m.range.lower - i <= floor && floor <= m.range.upper + i) found.push_back(m.type);
    if (!found.empty()) return found;
  }
  // With nobody in reach, the makers whose range ends deepest are used, ties included: upper
  // floors 10, 12 and 12 leave the last two. The empty test admits the first maker whatever its
  // upper floor is.
  std::vector<MonsterType> highest;
  int32_t top = 0;
  for (const Maker& m : makers) {
    if (highest.empty() || m.range.upper > top) {
      highest.clear();
      top = m.range.upper;
    }
    if (m.range.upper == top) highest.push_back(m.type);
  }
  return highest;
}

void placeItemPileAt(int32_t floor, Inventory& inventory) {
  int32_t rolls = core::randomInt(1, 5);
  for (int32_t r = 0; r < rolls; ++r) {
    // With no maker the weapon, armour and ammunition kinds would return null and hit the throw
    // below, so the roll is passed over first.
    if (makersNear(floor).empty()) continue;
    ItemPtr item = getRandomItemOfType(RandomItemType::None, floor);
    if (!item)
      throw std::runtime_error(
          "Object reference not set to an instance of an object. (PlaceItemPileAt: GetRandomItemOfType returned null)");
    item->floorGenerated = floor;
    if (itemDeps().isSpentAmmo(*item)) continue;
    // Only what stacks lies in a pile: weapons and armour are not placed.
    if (!item->stackable) continue;
    // Equal stack type and level merge into the item already lying there, which keeps its other
    // properties: 2 and 3 become one stack of 5, and the new item is dropped.
    auto like = std::find_if(inventory.items.begin(), inventory.items.end(), [&](const ItemPtr& there) {
      return there && there->stackType == item->stackType && there->level == item->level;
    });
    if (like != inventory.items.end())
      (*like)->inStack += item->inStack;
    else
      inventory.add(item);
  }
}

void createRandomFloorItemPileAt(Inventory& inventory, int32_t floor) { placeItemPileAt(floor, inventory); }

void createRandomFloorItemPile(dungeon::Dungeon& floor) {
  auto ground = lootDeps().randomFreeCellGround(floor);
  if (ground) placeItemPileAt(lootDeps().floorNumber(floor), *ground);
}

}  // namespace maker
}  // namespace items
