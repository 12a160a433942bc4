#pragma once
// A spell scroll: its spell, cast from the scroll by whoever reads it,
// gives its level, name, worth and stack type.
#include <memory>

#include "core/ranges.h"
#include "items/item.h"

namespace magic {
class AbilityMold;
}

namespace items {

class ItemScroll : public Item {
 public:
  static constexpr const char* saveClass = "ItemScroll";

  std::shared_ptr<magic::AbilityMold> spell_;

  ItemScroll();
  std::shared_ptr<Item> copy() const override { return std::make_shared<ItemScroll>(*this); }

  const std::shared_ptr<magic::AbilityMold>& spell() const { return spell_; }
  // Takes the spell's scroll level, name, disposition, target kind, worth
  // and stack type.
  void setSpell(std::shared_ptr<magic::AbilityMold> spell);
  // An identify scroll takes only unidentified items.
  bool filter(const Item& candidate) const override;
  void activate(const ItemActivationAttributes& attributes) override;

  // A scroll of a random spell at a level drawn from levels; null when no
  // spell can be a scroll.
  static std::shared_ptr<ItemScroll> getRandomScroll(const core::IntRange& levels);
};

// The stack type of a scroll of that kind of spell (ScrollIdentify for a
// kind that has none).
StackType scrollStackType(MagicType type);

}  // namespace items
