// Where shops go: the dungeon shops of a new campaign and the town store's
// restocking as the party goes deeper or days pass.
#include <memory>

#include "core/random.h"
#include "dungeon/dungeon.h"
#include "dungeon/shop.h"
#include "dungeon/tuning.h"

namespace dungeon {

namespace {

// Null when every room has guardians. Null room entries are passed over.
std::shared_ptr<Room> roomWithoutGuardians(Dungeon& floor) {
  std::vector<std::shared_ptr<Room>> free;
  for (const auto& r : floor.rooms)
    if (r && r->guardians.empty()) free.push_back(r);
  auto room = core::pick(free);
  return room ? *room : nullptr;
}

// Leaves the shop without name or stock; the caller runs initialize once the shop is in its room.
std::shared_ptr<Shop> newFloorShop(const Room& room, int32_t floorIndex) {
  auto shop = std::make_shared<Shop>(true, floorIndex);
  int32_t kind = core::randomInt(1, 4);
  shop->type = static_cast<ShopType>(kind);
  shop->isSecret = room.secret;
  return shop;
}

}  // namespace

void placeShops(const std::vector<std::shared_ptr<Dungeon>>& floors) {
  for (int32_t index = 0; index <= MAX_DUNGEON_DEPTH - 2; ++index) {
    // Drawn before the floor is looked at, so a missing floor uses up its draw like the others and
    // the later floors' draws do not shift.
    double draw = core::nextRandom();
    if (draw > BASE_SHOP_CHANCE_PER_FLOOR) continue;
    if (static_cast<size_t>(index) >= floors.size() || !floors[static_cast<size_t>(index)]) continue;
    Dungeon& floor = *floors[static_cast<size_t>(index)];
    auto room = roomWithoutGuardians(floor);
    if (!room) continue;
    auto shop = newFloorShop(*room, index);
    room->shop = shop;
    room->isShop = true;
    shop->initialize();
  }
}

std::shared_ptr<Shop> placeShop(Dungeon& floor, std::shared_ptr<Shop> shop) {
  auto room = roomWithoutGuardians(floor);
  if (!room) return nullptr;
  // A shop that was passed in keeps its own type, floor and secrecy, but initialize below still
  // names it anew and rolls its stock again.
  if (!shop) shop = newFloorShop(*room, floor.floor);
  room->shop = shop;
  room->isShop = true;
  shop->initialize();
  return shop;
}

// The second placement does not depend on the first, so its floor may receive a shop from both.
void placeNewCampaignShops(const std::vector<std::shared_ptr<Dungeon>>& floors) {
  placeShops(floors);
  int32_t index = core::randomInt(1, 2);
  if (static_cast<size_t>(index) < floors.size() && floors[static_cast<size_t>(index)])
    placeShop(*floors[static_cast<size_t>(index)]);
}

// The store comes back without name or stock, as initialize is not run here. The threshold
// replaces the 100 set by the constructor.
std::shared_ptr<Shop> newTownStore() {
  auto shop = std::make_shared<Shop>(true, MAIN_TOWN_LEVEL + 1);
  shop->type = ShopType::General;
  shop->isSecret = false;
  shop->goldGivenThreshold = 1000;
  return shop;
}

bool restockTownStore(TownInfo& town, int32_t lowestLevel, int32_t day) {
  // The first call only records a baseline to measure from. A recorded depth of 0 counts as not
  // set, so while lowestLevel is 0 each call records the day again.
  if (town.lastShopRestock == 0 || town.lastShopRestockDay < 0) {
    town.lastShopRestock = lowestLevel;
    town.lastShopRestockDay = day;
    return false;
  }
  int32_t deeper = lowestLevel - town.lastShopRestock;
  int32_t days = day - town.lastShopRestockDay;
  // Either limit is enough: depth gained or days passed. It takes both falling short to skip the
  // restock.
  if (deeper < TOWN_SHOP_RESTOCK_FLOORS && days < TOWN_SHOP_RESTOCK_DAYS) return false;
  if (town.shop) {
    // The floor is set first, because generateItems takes the makers and the material context from
    // it.
    town.shop->floor = lowestLevel;
    town.shop->generateItems();
  }
  // The baseline moves even when the town has no shop, so both limits are counted afresh from this
  // call.
  town.lastShopRestock = lowestLevel;
  town.lastShopRestockDay = day;
  return true;
}

}  // namespace dungeon
