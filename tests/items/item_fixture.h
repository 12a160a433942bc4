#pragma once
// The actor fixture with an open menu (item names carry their quality word
// only while one is open), a player whose party is one hero, a ground for
// the party's cell, and makers of small items.
#include <memory>
#include <string>

#include "actors/actor_fixture.h"
#include "actors/player.h"
#include "core/random.h"
#include "items/inventory.h"
#include "items/item_deps.h"
#include "items/material_registry.h"
#include "menus/menu.h"

class ItemTest : public ActorTest {
 protected:
  void SetUp() override {
    ActorTest::SetUp();
    items::itemDeps().activeMenu.set([this] { return menu; });
    items::itemDeps().getPlayerLocationInventory.set([this] { return ground; });
  }

  // A player whose party is one human hero (of size 1), a player character
  // it controls.
  std::shared_ptr<actors::Player> party() {
    auto p = actors::newPlayer();
    p->hero = {hero(p)};
    return p;
  }
  // Each made under a seed of its own, so that their ids differ.
  std::shared_ptr<actors::Actor> hero(const std::shared_ptr<actors::Player>& p, MonsterType type = MonsterType::Human,
                                      double size = 1) {
    auto h = core::withSeed(++heroes, [&] { return actors::newBareActor(*tmpl(type), true); });
    h->setSize(size);
    h->controlledBy = p;
    return h;
  }

  static items::ItemPtr weapon(WeaponType type = WeaponType::Sword, double quality = 1,
                               MaterialType material = MaterialType::Iron, PieceType piece = PieceType::Blade,
                               double damage = 8, double size = 1) {
    return TestItemMaker::weaponOf(type, quality, MonsterType::Human, material, piece, damage, size);
  }

  // A garment of one defence piece of the material.
  static items::ItemPtr garment(MaterialType material, double quality, WearType wear = WearType::Torso) {
    auto item = std::make_shared<items::Item>();
    auto piece = std::make_shared<items::Piece>();
    piece->m = items::materialOf(material);
    piece->name = "cover";
    piece->type = PieceType::Defense;
    piece->craftsmanship = quality;
    item->body.push_back(piece);
    item->setName("tunic");
    item->type = ItemType::Clothing;
    item->wearType = wear;
    item->setBaseWorth(5);
    item->initialize();
    return item;
  }

  // A stack of count items of a kind, of one piece of glass.
  static items::ItemPtr stack(StackType kind, int32_t count, const std::string& name = "Healing Potion") {
    auto item = std::make_shared<items::Item>();
    auto piece = std::make_shared<items::Piece>();
    piece->name = "flask";
    piece->craftsmanship = 1;
    item->body.push_back(piece);
    item->setName(name);
    item->type = ItemType::Expendible;
    item->stackType = kind;
    item->stackable = true;
    item->inStack = count;
    item->parameters.craftsmanship = 1;
    return item;
  }

  int32_t heroes = 0;
  std::shared_ptr<menus::Menu> menu = std::make_shared<menus::Menu>();
  std::shared_ptr<items::Inventory> ground = std::make_shared<items::Inventory>();
};
