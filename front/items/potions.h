#pragma once
// The potions and the acid flask: stackable, thrown or drunk, unidentified
// until used or seen through. Made by an alchemist they are stronger.
#include <memory>
#include <string>
#include <vector>

#include "items/item.h"

namespace items {

// The potions' common make: a glass flask and a liquid of that material
// name, the kind's stack type, name, disposition, worth and menus.
class ItemPotion : public Item {
 public:
  ItemPotion(StackType kind, const std::string& nameKey, const std::string& liquidKey, Disposition disposition,
             double worth, bool furtherMenus);
};

class ItemHealingPotion : public ItemPotion {
 public:
  static constexpr const char* saveClass = "ItemHealingPotion";

  ItemHealingPotion();
  std::shared_ptr<Item> copy() const override { return std::make_shared<ItemHealingPotion>(*this); }
  void activate(const ItemActivationAttributes& attributes) override;
};

class ItemMagicPotion : public ItemPotion {
 public:
  static constexpr const char* saveClass = "ItemMagicPotion";

  ItemMagicPotion();
  std::shared_ptr<Item> copy() const override { return std::make_shared<ItemMagicPotion>(*this); }
  void activate(const ItemActivationAttributes& attributes) override;
};

class ItemAcidFlask : public ItemPotion {
 public:
  static constexpr const char* saveClass = "ItemAcidFlask";

  ItemAcidFlask();
  std::shared_ptr<Item> copy() const override { return std::make_shared<ItemAcidFlask>(*this); }
  void activate(const ItemActivationAttributes& attributes) override;
};

class ItemCurePotion : public ItemPotion {
 public:
  static constexpr const char* saveClass = "ItemCurePotion";

  std::vector<SpellEffectType> effectsToCure;
  std::string clearedText;  // the key spoken when it cured

  // Null for a stack type that is not a cure.
  static std::shared_ptr<ItemCurePotion> fromStackType(StackType kind);
  static std::shared_ptr<ItemCurePotion> fromEffect(SpellEffectType effect);
  ItemCurePotion(StackType kind, const std::string& nameKey, double worth, SpellEffectType cures,
                 const std::string& cleared);
  // The zombie-rot cure, for the save reader, which then reads every field.
  ItemCurePotion();

  // What it cures and says is its own: a loaded cure must still cure.
  template <typename Visitor, typename Self>
  static void fields(Visitor& v, Self& self) {
    Item::fields(v, self);
    v("effectsToCure", self.effectsToCure);
    v("clearedText", self.clearedText);
  }
  std::shared_ptr<Item> copy() const override { return std::make_shared<ItemCurePotion>(*this); }
  void activate(const ItemActivationAttributes& attributes) override;
};

// The potion stack types, in their order.
const std::vector<StackType>& potionStackTypes();
bool isPotion(const Item& item);
// The potions among the items, each counting its stack (at least 1); the
// same for the ones an alchemist made.
int32_t potionUnits(const ItemList& items);
int32_t alchemistPotionUnits(const ItemList& items);
// 1 + 0.1 x the user's Alchemy level (1 without a user or the skill).
double alchemyPotency(const actors::Actor* user);
// alchemyPotency x (1 + 0.1 x max(0, level - 1)) for an alchemist's potion.
double potionPotency(const Item& potion, const actors::Actor* user);
// A stack of more than one loses one; otherwise the item leaves the party.
void consumeOnePotion(actors::Player& player, const ItemPtr& item);
// The potion of a stack type (null for one that is none).
ItemPtr potionOfStackType(StackType kind);

}  // namespace items
