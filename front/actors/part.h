#pragma once
// One body part of an actor: its hit points, its share of the body's mass,
// where it can be hit, what it can wield and wear, and whether it is lost.
// Parts of one body point at each other (parent, connected parts) without
// owning: the actor's body list owns them.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "actors/later_types.h"
#include "core/enums.h"
#include "items/material.h"

namespace actors {

class Part {
 public:
  static constexpr const char* saveClass = "Part";

  // Takes its id from the actor module's id counter.
  Part();

  int32_t id = 0;
  std::string name;  // English part name, the key of its spoken name
  BodyPartType type = BodyPartType::None;
  WearType wearType = WearType::None;  // the slot clothing of that wear type fills

  bool rigid = false;      // can be shattered by crushing
  bool severable = false;  // can be cut off by slashing
  bool canWield = false;   // can hold a weapon or use a natural weapon
  bool canWear = false;
  bool wearsParent = false;  // protected by what its parent wears
  bool fatal = false;        // losing it kills
  bool usedForBalance = false;
  bool usedForCoordination = false;
  bool defaultTarget = false;  // hit when no other part is chosen; not named when hit

  bool severed = false;
  bool broken = false;
  bool useless = false;

  bool wielding = false;
  std::shared_ptr<items::Item> equipped;
  bool wearing = false;
  std::shared_ptr<items::Item> worn;

  // The natural weapon on this part; hasBodyWeapon follows it (setBodyItem).
  std::shared_ptr<items::Item> bodyItem;
  bool hasBodyWeapon = false;
  std::vector<BodyWeaponType> bodyWeaponTypes;

  std::weak_ptr<Part> parent;
  std::vector<std::weak_ptr<Part>> connectedTo;  // become useless when this one is lost
  std::vector<std::weak_ptr<Part>> contains;  // parts inside this one
  std::vector<std::shared_ptr<items::Item>> struckBY;  // lodged arrows, rocks

  double hp = 0;
  double maxHP = 0;
  double mass = 0;
  double massRatio = 0;  // share of the actor's mass and hit-point maximum
  double balance = 0;
  double coordination = 0;
  BodyLocation location = BodyLocation::Random;

  std::shared_ptr<items::Material> m;  // shared by every part of one body

  void setBodyItem(std::shared_ptr<items::Item> item);

  // A copy with a material of its own and lists of its own (their elements
  // are shared).
  std::shared_ptr<Part> clone() const;
  // The spoken name: the part name's text; a grafted part ("Wolf Left
  // Hand") as its race and its part; else the name itself.
  std::string displayName() const;
  // The spoken state: missing, broken or mangled (the parent's state
  // first), else how hurt it is; empty when unhurt.
  std::string condition() const;
  // What the player's own part holds and wears; itemName speaks an item.
  std::string describe(const std::function<std::string(const items::Item&)>& itemName) const;
  // Whether every bit of the location is in the part's; false for None.
  bool checkFlag(BodyLocation at) const { return ::checkFlag(location, at); }

  template <typename Visitor, typename Self>
  static void fields(Visitor& v, Self& self) {
    v("id", self.id);
    v("name", self.name);
    v("type", self.type);
    v("wearType", self.wearType);
    v("rigid", self.rigid);
    v("severable", self.severable);
    v("canWield", self.canWield);
    v("canWear", self.canWear);
    v("wearsParent", self.wearsParent);
    v("fatal", self.fatal);
    v("usedForBalance", self.usedForBalance);
    v("usedForCoordination", self.usedForCoordination);
    v("defaultTarget", self.defaultTarget);
    v("severed", self.severed);
    v("broken", self.broken);
    v("useless", self.useless);
    v("wielding", self.wielding);
    v("equipped", self.equipped);
    v("wearing", self.wearing);
    v("worn", self.worn);
    v("bodyItem", self.bodyItem);
    v("hasBodyWeapon", self.hasBodyWeapon);
    v("bodyWeaponTypes", self.bodyWeaponTypes);
    v("parent", self.parent);
    v("connectedTo", self.connectedTo);
    v("contains", self.contains);
    v("struckBY", self.struckBY);
    v("hp", self.hp);
    v("maxHP", self.maxHP);
    v("mass", self.mass);
    v("massRatio", self.massRatio);
    v("balance", self.balance);
    v("coordination", self.coordination);
    v("location", self.location);
    v("m", self.m);
  }
};

using Body = std::vector<std::shared_ptr<Part>>;

}  // namespace actors
