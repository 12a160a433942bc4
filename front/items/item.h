#pragma once
// Every thing the party can hold: weapons, armour and clothing, ammunition,
// potions, scrolls, keys and cards, chests, corpses and severed parts. An
// item is made of pieces, and its combat values (damage, accuracy, attack
// type, the striking and defending material, craftsmanship) are worked out
// from them into its parameters. Items are held by std::shared_ptr; the
// same item is the same object (ids are random and may repeat).
//
// An item is unidentified while its stored name begins with "Unidentified ";
// then the stored flag says whether the party has seen through it.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "actors/event_sound.h"
#include "actors/later_types.h"
#include "core/enums.h"
#include "core/task.h"
#include "items/argument_records.h"
#include "items/piece.h"
#include "items/usage_parameters.h"
#include "menus/menu_payload.h"
#include "text/phrasing.h"

namespace actors {
class Actor;
class Part;
struct Remains;
}  // namespace actors

namespace items {

// The prefix that makes an item unidentified.
inline constexpr const char* kUnidentifiedPrefix = "Unidentified ";

// A whole number in [-1000000, 1000000).
int32_t randomItemId();

class Item : public text::PhrasedItem, public std::enable_shared_from_this<Item> {
 public:
  static constexpr const char* saveClass = "Item";

  // Draws its id.
  Item();
  // Keeps the given id and draws nothing: for the prototypes that templates
  // hold, which are built afresh wherever a template is read.
  explicit Item(int32_t givenId) : id(givenId) {}
  Item(const Item&) = default;
  Item& operator=(const Item&) = default;
  ~Item() override = default;

  // --- identity
  int32_t id = 0;
  std::string name_;           // the stored name
  std::string identifiedName;  // the name once identified
  // Mutable: reading the name identifies a stackable item of a kind the
  // party has identified.
  mutable bool identified_ = false;
  ItemType type = ItemType::None;
  WearType wearType = WearType::None;
  StackType stackType = StackType::None;
  int32_t level = 0;
  int32_t rarity = 0;  // perks of a magic item; 1 for magic ammunition
  bool isMagic = false;
  bool isPhantom = false;

  // --- body
  std::vector<std::shared_ptr<Piece>> body;
  std::vector<std::shared_ptr<Item>> contains;  // a chest's loot
  double hp = 0;
  double mass = 0;
  double size = 0;
  int32_t goldContained = 0;

  // --- values
  double baseDamage_ = 0;
  double damage = 0;
  double baseAccuracy_ = 0;
  double accuracy = 0;
  double baseWorth_ = 0;
  double worth_ = 0;
  double speedPenalty = 0;  // extra attack delay, in units of BASE_ATTACK_DELAY_PENALTY
  double attackFrequency = 0;
  double percentageOfRoundTakenPerAttack = 0;
  double baseBlockPercentage = 0;
  double baseDamageAfterBlock = 0;
  Element element = Element::None;
  UsageParameters parameters;

  // --- use
  SkillType useSkill = SkillType::None;
  SkillType requiredSkill = SkillType::None;
  bool usesAmmo = false;
  StackType ammoType = StackType::None;  // what it shoots
  bool thrownWeapon = false;
  int32_t additionalHandsUsedWhenHeld = 0;
  bool isBodyWeapon = false;
  bool bodyItem = false;  // a natural weapon or an undead bite
  std::weak_ptr<actors::Part> sourcePart;         // the part a severed item came from
  std::shared_ptr<actors::Actor> corpseOwner;     // the actor of a corpse or body part
  std::shared_ptr<actors::Remains> remains;

  // --- state
  std::weak_ptr<actors::Part> equippedBy;  // the part holding or wearing it
  bool inUse = false;
  int32_t inStack = 0;
  bool stackable = false;
  bool fragile = false;
  bool isBroken = false;
  bool perksApplied = false;
  std::weak_ptr<actors::Actor> perksHost;
  bool seenOnGround = false;
  int32_t floorGenerated = 0;
  bool alchemistMade = false;
  std::vector<std::string> effectAdjectives;  // words effects added to the name

  // --- consumables
  bool activateable = false;
  bool expendible = false;
  bool permanentlyLostWhenUsed = false;
  bool activatesWhenThrown = false;
  bool activatesOnPickUp = false;
  bool activatesWhenBought = false;
  bool breaksMenu = false;
  bool doesntRequireTarget = false;
  bool hasAdditionalMenus = false;
  Disposition disposition = Disposition::Unknown;
  WorksOn worksOn = WorksOn::None;
  bool notSellable = false;
  bool stationary = false;
  bool openable = false;
  double lockDifficulty = 0;  // a locked chest above 0

  // --- sounds
  std::optional<actors::EventSound> useSound;
  std::optional<actors::EventSound> struckSound;
  std::optional<actors::EventSound> missSound;

  // ------------------------------------------------------------ naming
  // The spoken name: lock, quality and size words and the stack's count.
  std::string name() const;
  // Sets the stored and the identified name.
  void setName(const std::string& value);
  // Sets the stored name only.
  void setBaseName(const std::string& value) { name_ = value; }
  const std::string& nameOnly() const { return name_; }
  // The identified name when identified, else the unidentified form.
  std::string singularName() const;
  // The quality word with the singular name.
  std::string gradedName() const;
  // The quiver (or a pouch, for rocks) of the given projectile name.
  std::string quiverName(const std::string& projectile) const;
  std::string quiverName() const { return quiverName(singularName()); }
  std::string getQuality() const;
  std::string getSize() const;
  // " rare " and the like for identified items; empty otherwise.
  std::string getRarity() const;
  // The stored name without the unidentified prefix.
  std::string getBaseItemName() const;

  // ------------------------------------------------------------ identification
  bool identified() const;
  // Identifying an item of a stack type identifies that kind for the party.
  void setIdentified(bool value);
  virtual bool keyItem() const { return false; }

  // ------------------------------------------------------------ values
  double baseDamage() const { return baseDamage_; }
  void setBaseDamage(double value);
  double baseAccuracy() const { return baseAccuracy_; }
  void setBaseAccuracy(double value);
  double baseWorth() const { return baseWorth_; }
  void setBaseWorth(double value);
  double worth() const { return worth_; }
  // Striking hardness times the ammunition quality factor.
  double ammoRating() const;
  // Ammunition that is magic, has an element or a piece with an effect.
  bool isSpecialAmmo() const;
  // Ammunition that is none of that: counted only as a quiver.
  bool isOrdinaryAmmo() const { return type == ItemType::Ammunition && !isSpecialAmmo(); }
  bool ranged() const { return usesAmmo || thrownWeapon; }
  bool isOrganic() const;

  // ------------------------------------------------------------ derivation
  void initialize();
  void calculateDamage();
  void calculateDefense();
  // Adds the pieces' masses to mass: whoever recomputes sets mass to 0 first.
  void calculateMass();
  void calculateAccuracy();
  void calculateParameters();
  // Takes the words earlier effects added out of the identified name, then
  // names the item after every piece's effect and gathers those effects
  // into the parameters (item_effects.cpp).
  void calculateEffects();
  // A condition every hit of this item may inflict, beside those of its
  // pieces.
  void addConditionOnAttack(const std::shared_ptr<magic::ConditionMold>& condition);
  // Throws "Sequence contains no elements" for an item without pieces.
  void calculateWorth();
  double calculateFame() const;
  void addFame(double amount);
  void setFame(double amount);
  void changeCraftsmanship(double value);

  // ------------------------------------------------------------ comparison
  // How this item rates against another; above 1 is better.
  double isBetter(const Item& other) const;
  // Speaks (and returns) how other compares with this item, the one
  // equipped; empty for items that are neither weapons nor worn.
  std::string compare(const Item& other) const;
  // For every living hero: what it holds of the kind compared with this.
  void compareToAllEquipped() const;
  // The same for the hero of that actor id; an unknown id is said and
  // waited for.
  core::Task<void> compareToAllEquippedFor(int32_t heroId) const;

  // ------------------------------------------------------------ description
  virtual std::string describe() const;
  // The element sentence with a blank after it, or empty.
  std::string elementSentence(bool worn) const;
  // What a hit with this item does through the condition.
  std::string effectSentence(const magic::ConditionMold& condition) const;
  // The hero of the party holding or wearing it, or null.
  std::shared_ptr<actors::Actor> getEquippedBy(const actors::Player* player) const;

  // ------------------------------------------------------------ copies and use
  // A field copy keeping the class and the id.
  virtual std::shared_ptr<Item> copy() const { return std::make_shared<Item>(*this); }
  // A copy with a new id and its own pieces, contents and materials.
  virtual std::shared_ptr<Item> clone() const;
  // The same keeping the id (and drawing nothing).
  std::shared_ptr<Item> copyWithOwnParts() const;
  std::shared_ptr<Item> createStack() { return shared_from_this(); }
  virtual bool canStack() const { return true; }
  // Whether the item may be used on candidate (an identify scroll takes
  // only unidentified items).
  virtual bool filter(const Item&) const { return true; }
  // Using the item; a plain item does nothing.
  virtual void activate(const ItemActivationAttributes&) {}

  // What phrasing reads.
  std::string textName() const override { return name(); }
  int32_t textInStack() const override { return inStack; }

  template <typename Visitor, typename Self>
  static void fields(Visitor& v, Self& self);

 protected:
  void recomputeCraftsmanship(double value);
  // Gives the copy its own pieces, contents and parameter materials.
  void ownParts();
};

using ItemPtr = std::shared_ptr<Item>;
using ItemList = std::vector<ItemPtr>;

}  // namespace items

namespace menus {
template <>
struct PayloadKindOf<items::Item> {
  static constexpr PayloadKind value = PayloadKind::Item;
};
}  // namespace menus

#include "items/item_fields.h"
