#pragma once
// A rectangular room of a floor, in cells, with what the game keeps about
// it: stairs, guardians and captives, its items, a shop, its blueprint
// letter and room feature.
#include <cstdint>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "dungeon/point.h"
#include "dungeon/world_refs.h"

namespace dungeon {

struct Room {
  static constexpr const char* saveClass = "Room";

  int32_t id = 0;      // index among the floor's rooms
  int32_t width = 0;   // cells
  int32_t height = 0;  // cells
  int32_t x = 0;       // top-left cell
  int32_t y = 0;
  bool doorNorth = false;
  bool doorSouth = false;
  bool doorWest = false;
  bool doorEast = false;
  bool upstair = false;
  bool downstair = false;
  std::string name;
  ActorList guardians;
  ActorList friendlies;
  bool encounterActive = true;  // its guardians still wait
  bool secret = false;
  ItemList inv;
  std::string encounterText;
  std::string encounterExploit;
  bool isShop = false;
  std::shared_ptr<Shop> shop;
  int32_t floor = 0;
  std::string key;      // blueprint letter
  std::string feature;  // room feature id
  nlohmann::ordered_json featureState = nlohmann::ordered_json::object();

  // The tile where room items, stairs and lairs are found.
  Point firstTile() const { return {2 * x + 1, 2 * y + 1}; }
  // Whether a tile lies inside the room's rectangle of tiles.
  bool holdsTile(Point p) const {
    return p.x >= 2 * x + 1 && p.x <= 2 * x + 2 * width - 1 && p.y >= 2 * y + 1 && p.y <= 2 * y + 2 * height - 1;
  }

  template <typename Visitor, typename Self>
  static void fields(Visitor& v, Self& self) {
    v("id", self.id);
    v("width", self.width);
    v("height", self.height);
    v("x", self.x);
    v("y", self.y);
    v("doorNorth", self.doorNorth);
    v("doorSouth", self.doorSouth);
    v("doorWest", self.doorWest);
    v("doorEast", self.doorEast);
    v("upstair", self.upstair);
    v("downstair", self.downstair);
    v("name", self.name);
    v("guardians", self.guardians);
    v("friendlies", self.friendlies);
    v("encounterActive", self.encounterActive);
    v("secret", self.secret);
    v("inv", self.inv);
    v("encounterText", self.encounterText);
    v("encounterExploit", self.encounterExploit);
    v("isShop", self.isShop);
    v("shop", self.shop);
    v("floor", self.floor);
    v("key", self.key);
    v("feature", self.feature);
    v("featureState", self.featureState);
  }
};

}  // namespace dungeon
