#pragma once
// A shop: a room's keeper with a rolled stock, who sells at a markup and
// buys the party's goods at a markdown, and the town's record that keeps
// the town store and its restocking.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/enums.h"
#include "dungeon/world_refs.h"
#include "items/item.h"
#include "items/shop_face.h"

namespace actors {
class Actor;
class Player;
}

namespace dungeon {

class Dungeon;
class Quest;

class Shop : public items::ShopFace {
 public:
  static constexpr const char* saveClass = "Shop";

  // A blank record (values 0); with create, a shop for the floor: its
  // makers, a keeper of a random maker's species with a full name, and
  // the values of a floor's shop.
  Shop() = default;
  explicit Shop(bool create, int32_t floor = 0);

  int32_t goldGiven = 0;
  int32_t goldGivenThreshold = 0;
  std::shared_ptr<actors::Actor> shopKeeper;
  int32_t floor = 0;
  bool isSecret = false;
  items::ItemList stock;  // saved as "items"
  ShopType type = ShopType::Armor;
  std::string name;
  double markup = 0;
  double markDown = 0;
  double quality = 0;
  double magicChance = 0;
  std::vector<MonsterType> itemMakers;

  // Names the shop and rolls its stock.
  void initialize();

  // ------------------------------------------------------------ prices
  bool hasValue(const items::Item& item) const;
  int32_t unitBuyPrice(const items::Item& item) const override;
  int32_t buyPrice(const items::Item& item, std::optional<int32_t> count = std::nullopt) const;
  int32_t unitSellPrice(const items::Item& item) const;
  int32_t sellPrice(const items::Item& item, std::optional<int32_t> count = std::nullopt) const;
  bool wants(const items::Item& item) const;
  std::string buyRow(const items::Item& item) const;
  std::string sellRow(const items::Item& item) const;

  // ------------------------------------------------------------ stock
  void shelve(const items::ItemPtr& item);
  void stockStaples();
  // rollShelves under the floor's material context.
  void generateItems();
  void rollShelves();
  items::ItemPtr specialAmmunition();
  void shopMagicCheck(items::Item& item);
  // The party's heroes; empty without a party.
  std::vector<std::shared_ptr<actors::Actor>> party() const;

  // ------------------------------------------------------------ the face
  items::ItemList& items() override { return stock; }
  std::string withGoldRemaining(const std::string& line, const actors::Player& player) const override;

  template <typename Visitor, typename Self>
  static void fields(Visitor& v, Self& self) {
    v("goldGiven", self.goldGiven);
    v("goldGivenThreshold", self.goldGivenThreshold);
    v("shopKeeper", self.shopKeeper);
    v("floor", self.floor);
    v("isSecret", self.isSecret);
    v("items", self.stock);
    v("type", self.type);
    v("name", self.name);
    v("markup", self.markup);
    v("markDown", self.markDown);
    v("quality", self.quality);
    v("magicChance", self.magicChance);
    v("itemMakers", self.itemMakers);
  }
};

// When the stock comes back empty, how many more rolls are tried before
// the shop is left empty (makers that make nothing of value would roll
// forever).
inline constexpr int32_t kEmptyShelfRolls = 10;

// The menus' lines: the text, a blank and the gold left or held now.
std::string withGoldRemaining(const std::string& line, int32_t gold);
std::string withGoldNow(const std::string& line, int32_t gold);
// Not in use, not a key item, and ammunition only when special.
bool isSellable(const items::Item& item);

// A new campaign's dungeon shops over its floors.
void placeShops(const std::vector<std::shared_ptr<Dungeon>>& floors);
// A random room without guardians gets the shop (a new one when none is
// given); null when no room can take it.
std::shared_ptr<Shop> placeShop(Dungeon& floor, std::shared_ptr<Shop> shop = nullptr);
// Both, as a new campaign does: the scattered shops, then one on floor
// index 1.
void placeNewCampaignShops(const std::vector<std::shared_ptr<Dungeon>>& floors);

class TownInfo {
 public:
  static constexpr const char* saveClass = "TownInfo";

  TownEntered townEntered = TownEntered::None;
  bool initialized = false;
  int32_t lastShopRestock = 0;
  int32_t lastShopRestockDay = -1;
  std::shared_ptr<Shop> shop;
  int32_t lastQuestMaxDepth = 0;
  std::vector<std::shared_ptr<Quest>> currentQuestNotices;

  template <typename Visitor, typename Self>
  static void fields(Visitor& v, Self& self) {
    v("townEntered", self.townEntered);
    v("initialized", self.initialized);
    v("lastShopRestock", self.lastShopRestock);
    v("lastShopRestockDay", self.lastShopRestockDay);
    v("shop", self.shop);
    v("lastQuestMaxDepth", self.lastQuestMaxDepth);
    v("currentQuestNotices", self.currentQuestNotices);
  }
};

// The town store as the town screens make it: a General shop for floor
// index 3 that buys up to 1000 gold.
std::shared_ptr<Shop> newTownStore();
// Asked in the town square: true when the store was restocked.
bool restockTownStore(TownInfo& town, int32_t lowestLevel, int32_t day);

}  // namespace dungeon
