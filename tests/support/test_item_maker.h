/*
 * Orders come in through the item maker interface, are logged, and are turned at once into simple
 * finished items. Weapons and ammunition pass through one shared builder that takes material,
 * piece, damage and size, while armour is built in place and takes its slot from the same mapping
 * that callers can ask for. A test steers the answers through the public fields and reads the logs
 * afterwards. For that it must use the object install() returns, because that is the one the game
 * code is given.
 */
#pragma once
// A small item maker for the rules that order items (outfits, starter
// staves, emergency ammunition), standing in for the recipes: each weapon
// is one striking piece of a registry material at the order's quality,
// each garment one defence piece of leather. It draws nothing, answers a
// fixed weapon choice and keeps every order it took. install() puts it
// and a craftsman of the template's own species into actorDeps.
#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "actors/actor_deps.h"
#include "actors/monster_template.h"
#include "core/enum_names.h"
#include "items/item_maker.h"
#include "items/material_registry.h"

// The public fields are read at each call, so a test can change the choice or the refusals between
// two orders.
class TestItemMaker : public items::ItemMaker {
 public:
  // The weapon type every choice answers; None: the profile's first, else
  // a dagger.
  WeaponType choice = WeaponType::None;
  // Armour types this maker refuses to make.
  std::vector<ArmorType> refused;
  std::vector<items::WeaponAttributes> weaponOrders;
  std::vector<items::ArmorAttributes> armorOrders;
  int32_t chestKeys = 0;

  // The supplier's lambda owns a share of the maker and hands out the same object each time. The
  // maker thus lives as long as the supplier does, and all orders collect in one place.
  static std::shared_ptr<TestItemMaker> install() {
    auto maker = std::make_shared<TestItemMaker>();
    actors::actorDeps().itemMaker.set([maker] { return std::shared_ptr<items::ItemMaker>(maker); });
    actors::actorDeps().getCraftsman.set(
        [](const actors::MonsterTemplate& t) { return items::CraftsmanLite{t.type, 1}; });
    return maker;
  }

  // A weapon of one piece of the material, as a recipe would make it.
  static items::ItemPtr weaponOf(WeaponType type, double quality, MonsterType creator, MaterialType material,
                                 PieceType pieceType, double baseDamage, double size) {
    auto item = std::make_shared<items::Item>();
    auto piece = std::make_shared<items::Piece>();
    piece->m = items::materialOf(material);
    piece->name = "head";
    piece->type = pieceType;
    // The one quality number goes into all three traits, so an order's quality can be read back
    // from any of them.
    piece->craftsmanship = piece->sharpness = piece->density = quality;
    piece->culture = creator;
    piece->setMass(1);
    item->body.push_back(piece);
    std::string label(enumName(type).value_or("weapon"));
    // A material that is not found leaves the piece without one. The name is then the bare type
    // name, or "weapon" if the type has no name either.
    item->setName((piece->m ? piece->m->name + " " : std::string()) + label);
    item->type = ItemType::Weapon;
    item->wearType = WearType::Hands;
    item->size = size;
    item->setBaseAccuracy(0.8);
    item->setBaseDamage(baseDamage);
    item->setBaseWorth(10);
    // Called once the body, type, slot and base values are in place. Whatever weapon() sets on the
    // returned item comes after this call.
    item->initialize();
    return item;
  }

  items::ItemPtr weapon(const items::WeaponAttributes& order) override {
    weaponOrders.push_back(order);
    switch (order.type) {
      case WeaponType::Staff:
        return weaponOf(order.type, order.quality, order.creator, MaterialType::Ash, PieceType::Shaft, 8, 2.5);
      case WeaponType::ShortBow:
      case WeaponType::LongBow: {
        auto bow = weaponOf(order.type, order.quality, order.creator, MaterialType::Ash, PieceType::Shaft, 8, 0.75);
        // The ammunition type has to equal the stack type given to arrows further down; that pair
        // is what links a bow to its arrows. Slings and rocks are linked in the same way.
        bow->usesAmmo = true;
        bow->ammoType = StackType::Arrow;
        return bow;
      }
      case WeaponType::Sling: {
        auto sling = weaponOf(order.type, order.quality, order.creator, MaterialType::Leather, PieceType::Shaft, 4, 0.8);
        sling->usesAmmo = true;
        sling->ammoType = StackType::Rock;
        return sling;
      }
      case WeaponType::Arrow:
      case WeaponType::Rock: {
        bool arrow = order.type == WeaponType::Arrow;
        auto ammo = weaponOf(order.type, order.quality, order.creator, arrow ? MaterialType::Iron : MaterialType::Granite,
                             arrow ? PieceType::Point : PieceType::Shaft, 1, 0.1);
        // The builder has made this a weapon held in the hands, so type and slot are replaced
        // here. A stack starts with one piece, and a caller that wants more has to raise the
        // count.
        ammo->type = ItemType::Ammunition;
        ammo->wearType = WearType::None;
        ammo->stackType = arrow ? StackType::Arrow : StackType::Rock;
        ammo->stackable = true;
        ammo->inStack = 1;
        return ammo;
      }
      case WeaponType::GreatSword:
        return weaponOf(order.type, order.quality, order.creator, MaterialType::Steel, PieceType::Blade, 14, 2);
      // Any type not named above, None included, becomes a light iron blade, so weapon() never
      // returns null.
      default:
        return weaponOf(order.type, order.quality, order.creator, MaterialType::Iron, PieceType::Blade, 6, 0.5);
    }
  }

  items::ItemPtr armor(const items::ArmorAttributes& order) override {
    // The order is logged before the refusal is looked up, so refused orders are in the list too.
    // Its length is the number of requests, not of items made.
    armorOrders.push_back(order);
    if (std::find(refused.begin(), refused.end(), order.type) != refused.end()) return nullptr;
    auto item = std::make_shared<items::Item>();
    auto piece = std::make_shared<items::Piece>();
    piece->m = items::materialOf(MaterialType::Leather);
    piece->name = "cover";
    piece->type = PieceType::Defense;
    piece->craftsmanship = order.quality;
    piece->culture = order.creator;
    piece->setMass(1);
    item->body.push_back(piece);
    item->setName(std::string(enumName(order.type).value_or("armor")));
    item->type = ItemType::Clothing;
    item->wearType = wearTypeFor(order.type);
    item->setBaseWorth(5);
    item->initialize();
    return item;
  }

  // armor() takes the slot from here as well, so a garment and the answer to this question agree.
  // A type that is not listed gets None and is still made, but has no slot.
  WearType wearTypeFor(ArmorType type) const override {
    switch (type) {
      case ArmorType::LoinCloth:
      case ArmorType::Belt:
      case ArmorType::Leggings: return WearType::Waist;
      case ArmorType::Boots: return WearType::Feet;
      case ArmorType::BreastPlate:
      case ArmorType::Brigandine:
      case ArmorType::Tunic: return WearType::Torso;
      case ArmorType::Cap:
      case ArmorType::Hat:
      case ArmorType::Helmet: return WearType::Head;
      case ArmorType::Sleeves:
      case ArmorType::Buckler:
      case ArmorType::Shield: return WearType::Arms;
      case ArmorType::Gloves: return WearType::Hands;
      default: return WearType::None;
    }
  }

  // Only answers the question: armor() makes a single item for gloves or boots too, and a second
  // one has to be ordered.
  bool isPair(ArmorType type) const override { return type == ArmorType::Gloves || type == ArmorType::Boots; }

  items::ItemPtr chestKey() override {
    ++chestKeys;
    auto key = std::make_shared<items::Item>();
    key->setName("chest key");
    key->stackType = StackType::ChestKey;
    return key;
  }

  WeaponType chooseWeaponForActor(const items::CraftDetails& profile, const actors::Actor&) override {
    return chosen(profile);
  }
  WeaponType chooseWeapon(const items::CraftDetails& profile, const actors::Job&) override { return chosen(profile); }

  // Changes the given item in place, and the element is the same every time, so tests can rely on
  // it.
  void makeMagicAmmo(items::Item& ammo, int32_t level) override {
    ammo.isMagic = true;
    ammo.level = level;
    ammo.element = Element::Fire;
  }

 private:
  WeaponType chosen(const items::CraftDetails& profile) const {
    // A forced choice wins even if the profile does not list that weapon. Otherwise the empty
    // check must come before begin() is read, as an empty list has no first entry.
    if (choice != WeaponType::None) return choice;
    return profile.weapons.empty() ? WeaponType::Dagger : profile.weapons.begin()->first;
  }
};
