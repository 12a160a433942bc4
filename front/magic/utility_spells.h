#pragma once
// The summoning, transformation and utility spells. Their constructor
// fields come from the spell table.
#include <memory>
#include <string>
#include <vector>

#include "actors/shape_changer.h"
#include "dungeon/point.h"
#include "magic/magic_mold.h"
#include "magic/spell_table.h"

namespace actors {
class Player;
}

namespace magic {

// Reveals the hidden cell nearest the party on the floor, remembers it as
// the party's known secret and speaks the way there after the lead; false
// when the floor hides nothing.
bool revealNearestSecret(const std::shared_ptr<dungeon::Dungeon>& floor, const std::shared_ptr<actors::Player>& player,
                         const std::string& lead);
// Speaks the lead and the runs of the walking path from the party to the
// cell ("East 2. North 1."); off the secret's floor says so instead.
void listDirectionsToCell(const std::shared_ptr<actors::Player>& player, dungeon::Point cell, const std::string& lead);
// The spoken runs alone, for the path after the start.
std::string directionsText(dungeon::Point start, const std::vector<dungeon::Point>& path);

// One run of spoken directions, as older saves keep them.
struct DirectionToLocation {
  static constexpr const char* saveClass = "DirectionToLocation";
  Direction direction = Direction::North;
  int32_t east = 0, west = 0, north = 0, south = 0;

  template <typename Visitor, typename Self>
  static void fields(Visitor& v, Self& self) {
    v("direction", self.direction);
    v("east", self.east);
    v("west", self.west);
    v("north", self.north);
    v("south", self.south);
  }
};

// What a polymorph effect remembers of the one it changed.
struct PolymorphedCharacter : SpellSpecial {
  static constexpr const char* saveClass = "PolymorphedCharacter";
  std::string originalName;
  int32_t characterID = 0;
  MonsterType monsterType = MonsterType::Unspecified;
  std::shared_ptr<items::Inventory> inventory;
  ItemList equippedItems;

  template <typename Visitor, typename Self>
  static void fields(Visitor& v, Self& self) {
    v("originalName", self.originalName);
    v("characterID", self.characterID);
    v("monsterType", self.monsterType);
    v("inventory", self.inventory);
    v("equippedItems", self.equippedItems);
  }
};

class MagicBanishUndead : public MagicMold {
 public:
  static constexpr const char* saveClass = "MagicBanishUndead";
  explicit MagicBanishUndead(const ActorPtr& who = nullptr) : MagicMold(MagicType::Nothing, who) { applySpellRow(*this, "Banish Undead"); }
  std::shared_ptr<AbilityMold> clone() const override { return std::make_shared<MagicBanishUndead>(*this); }
  CastResult cast(const CastAttributes& attributes) override;
  bool shouldNotBeUsed(combat::Encounter* context) override;

  double outrightDeathChance = 0.1;
  double hpBonusPerSkilLevel = 0.05;

  template <typename Visitor, typename Self>
  static void fields(Visitor& v, Self& self) {
    MagicMold::fields(v, self);
    v("outrightDeathChance", self.outrightDeathChance);
    v("hpBonusPerSkilLevel", self.hpBonusPerSkilLevel);
  }
};

// Read from scrolls only: nothing is tested or spent.
class MagicIdentify : public MagicMold {
 public:
  static constexpr const char* saveClass = "MagicIdentify";
  explicit MagicIdentify(const ActorPtr& who = nullptr) : MagicMold(MagicType::Nothing, who) { applySpellRow(*this, "Identify"); }
  std::shared_ptr<AbilityMold> clone() const override { return std::make_shared<MagicIdentify>(*this); }
  CastResult cast(const CastAttributes& attributes) override;
  // Never the AI's choice.
  bool shouldNotBeUsed(combat::Encounter* context) override {
    (void)context;
    return true;
  }
};

class MagicLightning : public MagicMold {
 public:
  static constexpr const char* saveClass = "MagicLightning";
  explicit MagicLightning(const ActorPtr& who = nullptr) : MagicMold(MagicType::Nothing, who) { applySpellRow(*this, "Lightning"); }
  std::shared_ptr<AbilityMold> clone() const override { return std::make_shared<MagicLightning>(*this); }
  CastResult cast(const CastAttributes& attributes) override;
  bool shouldNotBeUsed(combat::Encounter* context) override { return checkStandardSpellFailures(context); }
  // Whether the actor is struck (it joins the target list); else the reason.
  bool applyTo(const ActorPtr& actor, std::string& reason);
  // The strike on every target, the arcs told and the dead raised.
  void kazaam(const ActorList& arcs);

  ActorList targetList;
  double zombieChance = 0.25;
  double arcChance = 0.5;

  template <typename Visitor, typename Self>
  static void fields(Visitor& v, Self& self) {
    MagicMold::fields(v, self);
    v("targetList", self.targetList);
    v("zombieChance", self.zombieChance);
    v("arcChance", self.arcChance);
  }

 private:
  ActorList companionsOf(const ActorPtr& target) const;
  int32_t power() const;
};

// Read from scrolls only: nothing is tested or spent.
class MagicLocateSecret : public MagicMold {
 public:
  static constexpr const char* saveClass = "MagicLocateSecret";
  explicit MagicLocateSecret(const ActorPtr& who = nullptr) : MagicMold(MagicType::Nothing, who) { applySpellRow(*this, "Locate Secret"); }
  std::shared_ptr<AbilityMold> clone() const override { return std::make_shared<MagicLocateSecret>(*this); }
  CastResult cast(const CastAttributes& attributes) override;
  // Never the AI's choice.
  bool shouldNotBeUsed(combat::Encounter* context) override {
    (void)context;
    return true;
  }
};

class MagicPolymorph : public MagicMold {
 public:
  static constexpr const char* saveClass = "MagicPolymorph";
  explicit MagicPolymorph(const ActorPtr& who = nullptr) : MagicMold(MagicType::Nothing, who) { applySpellRow(*this, "Polymorph"); }
  std::shared_ptr<AbilityMold> clone() const override { return std::make_shared<MagicPolymorph>(*this); }
  CastResult cast(const CastAttributes& attributes) override;
  bool shouldNotBeUsed(combat::Encounter* context) override;
  void remove() override;
  // The change, or with nothing its undoing.
  CastResult doPolyMorph(const CastAttributes* attributes);
  // The actor's race changes into the type with what it has above its own
  // species, its hit points scaled by hpRatio.
  void changeInto(const ActorPtr& actor, MonsterType into);

  MonsterType beforePolymorph = MonsterType::Unspecified;
  bool removing = false;
  ItemList equippedItems;
  std::shared_ptr<items::Inventory> inventory;
  double hpRatio = 1;
  MonsterType polymorphInto = MonsterType::Unspecified;
  std::shared_ptr<actors::ShapeChanger> changer;
  double baseDuration = 200;

  template <typename Visitor, typename Self>
  static void fields(Visitor& v, Self& self) {
    MagicMold::fields(v, self);
    v("beforePolymorph", self.beforePolymorph);
    v("removing", self.removing);
    v("equippedItems", self.equippedItems);
    v("inventory", self.inventory);
    v("hpRatio", self.hpRatio);
    v("polymorphInto", self.polymorphInto);
    v("changer", self.changer);
    v("baseDuration", self.baseDuration);
  }

 private:
  void reequip(const ActorPtr& target, bool speakTooSmall);
};

class MagicReincarnate : public MagicMold {
 public:
  static constexpr const char* saveClass = "MagicReincarnate";
  explicit MagicReincarnate(const ActorPtr& who = nullptr) : MagicMold(MagicType::Nothing, who) {
    applySpellRow(*this, "Reincarnate");
    includeDeadTargets = true;
  }
  std::shared_ptr<AbilityMold> clone() const override { return std::make_shared<MagicReincarnate>(*this); }
  CastResult cast(const CastAttributes& attributes) override;
  bool shouldNotBeUsed(combat::Encounter* context) override;
};

class MagicSummonAnimal : public MagicMold {
 public:
  static constexpr const char* saveClass = "MagicSummonAnimal";
  explicit MagicSummonAnimal(const ActorPtr& who = nullptr) : MagicMold(MagicType::Nothing, who) { applySpellRow(*this, "Summon Animal"); }
  std::shared_ptr<AbilityMold> clone() const override { return std::make_shared<MagicSummonAnimal>(*this); }
  CastResult cast(const CastAttributes& attributes) override;
  bool shouldNotBeUsed(combat::Encounter* context) override;

  double skillImprovementPercentage = 0.05;

  template <typename Visitor, typename Self>
  static void fields(Visitor& v, Self& self) {
    MagicMold::fields(v, self);
    v("skillImprovementPercentage", self.skillImprovementPercentage);
  }
};

class MagicSummonSkeleton : public MagicMold {
 public:
  static constexpr const char* saveClass = "MagicSummonSkeleton";
  explicit MagicSummonSkeleton(const ActorPtr& who = nullptr) : MagicMold(MagicType::Nothing, who) { applySpellRow(*this, "Summon Bones"); }
  std::shared_ptr<AbilityMold> clone() const override { return std::make_shared<MagicSummonSkeleton>(*this); }
  CastResult cast(const CastAttributes& attributes) override;
  bool shouldNotBeUsed(combat::Encounter* context) override;
  bool filter(const ItemPtr& item) const override;
  // The corpses here that can rise, the most experienced owner first.
  std::vector<ItemPtr> candidates() const;

  // The corpse the AI chose; never saved.
  ItemPtr preferredCorpse;

 private:
  static void placeInBattle(combat::Encounter& e, const ActorPtr& body, const ActorPtr& who);
};

// The species a change may draw: implemented templates at least as common
// as the draw whose floor range starts no deeper than three below the
// party's floor (a template without a range counts 0); animalsOnly keeps
// the animals.
std::vector<MonsterType> speciesForChange(double draw, bool animalsOnly);
// Puts the items taken off back on free parts of their wear type, those
// the actor still holds (or the party, for a hero); a weapon the new body
// cannot wield stays off, told when speakTooSmall.
void reequipItems(const ActorPtr& target, const ItemList& taken, bool speakTooSmall);

}  // namespace magic
