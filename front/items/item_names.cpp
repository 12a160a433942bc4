// What an item is called: its spoken name with the lock, quality and size
// words and the stack's count, the unidentified form, and the graded and
// quiver names of ammunition.
#include <cmath>

#include "actors/player.h"
#include "items/blanks.h"
#include "items/item.h"
#include "items/item_deps.h"
#include "text/text.h"

namespace items {

namespace {

// What the stored name reads as before identification.
std::string unidentifiedForm(const std::string& stored) {
  const std::string prefix = kUnidentifiedPrefix;
  // Searching backwards from position 0 can only match at the very start, so a prefix further
  // inside the name is left alone.
  if (stored.rfind(prefix, 0) != 0) return stored;
  return text::text("items.name.unidentified", {{"name", stored.substr(prefix.size())}});
}

bool takesQualityWord(const Item& item) {
  switch (item.type) {
    case ItemType::Weapon:
    case ItemType::Armor:
    case ItemType::Clothing:
    case ItemType::ThrowingWeapon:
    // Weapons that are part of a body get no quality word, whatever their craftsmanship.
    case ItemType::Ammunition: return !item.isBodyWeapon;
    default: return false;
  }
}

}  // namespace

// Both names start out equal; effect words added later go to identifiedName only.
void Item::setName(const std::string& value) {
  name_ = value;
  identifiedName = value;
}

std::string Item::singularName() const { return identified() ? identifiedName : unidentifiedForm(name_); }

std::string Item::getBaseItemName() const {
  const std::string prefix = kUnidentifiedPrefix;
  return name_.rfind(prefix, 0) == 0 ? name_.substr(prefix.size()) : name_;
}

// Although const, this can identify the item: a stackable, non-magic item whose group the player
// already knows is marked here. That must come before singularName is read below, or the name
// would still be the unidentified one.
std::string Item::name() const {
  if (stackable && !isMagic && stackType != StackType::None && !identified_) {
    auto player = itemDeps().getPlayer();
    if (player && player->hasIdentifiedGroup(stackType)) identified_ = true;
  }
  std::string locked = lockDifficulty > 0 ? text::text("items.name.locked") : std::string();
  // getQuality is only asked for a type that takes the word and while a menu is open; otherwise
  // the word is empty and collapseBlanks removes its gap.
  std::string quality = takesQualityWord(*this) && itemDeps().activeMenu() ? getQuality() : std::string();
  // Ordinary ammunition is named as a quiver or pouch without a count. Its quality slot stays
  // empty because gradedName has already put the word beside the projectile, menu or not.
  if (isOrdinaryAmmo())
    return collapseBlanks(text::text(
        "items.name.single", {{"locked", locked}, {"quality", ""}, {"size", ""}, {"name", quiverName(gradedName())}}));
  std::string sizeWord = type == ItemType::Weapon ? getSize() : std::string();
  // A count is spoken from 2 upwards; a stack of 1 reads like a single item.
  if (inStack > 1)
    return collapseBlanks(text::text("items.name.stack", {{"locked", locked},
                                                          {"quality", quality},
                                                          {"size", sizeWord},
                                                          {"count", inStack},
                                                          {"name", singularName()}}));
  return collapseBlanks(text::text(
      "items.name.single", {{"locked", locked}, {"quality", quality}, {"size", sizeWord}, {"name", singularName()}}));
}

std::string Item::gradedName() const {
  std::string quality = getQuality();
  if (quality.empty()) return singularName();
  return collapseBlanks(text::text("items.name.graded", {{"quality", quality}, {"name", singularName()}}));
}

std::string Item::quiverName(const std::string& projectile) const {
  return text::text(stackType == StackType::Rock ? "items.name.pouch" : "items.name.quiver",
                    {{"projectile", projectile}});
}

std::string Item::getQuality() const {
  double c = parameters.craftsmanship;
  // Must come first: NaN fails every comparison below and would otherwise end up as legendary.
  if (std::isnan(c)) return text::text("items.quality.unknown");
  // Each bound belongs to the band above it, so 0.8 is decent and exactly 1 is already good.
  if (c < 0.1) return text::text("items.quality.useless");
  if (c < 0.3) return text::text("items.quality.crude");
  if (c < 0.5) return text::text("items.quality.poor");
  if (c < 0.8) return text::text("items.quality.dubious");
  if (c < 1) return text::text("items.quality.decent");
  if (c < 1.3) return text::text("items.quality.good");
  if (c < 1.5) return text::text("items.quality.great");
  if (c < 1.8) return text::text("items.quality.excellent");
  return text::text("items.quality.legendary");
}

// A size that is not a number falls through every band, as the bands read.
std::string Item::getSize() const {
  // Here each bound belongs to its own band, unlike in getQuality: 1 has no size word, 1.5 is
  // large, and 0 or less is tiny.
  if (size <= 0.1) return text::text("items.size.tiny");
  if (size <= 0.5) return text::text("items.size.small");
  if (size <= 1) return {};
  if (size <= 3) return text::text("items.size.large");
  if (size <= 5) return text::text("items.size.giant");
  if (size <= 10) return text::text("items.size.huge");
  return text::text("items.size.monstrous");
}

std::string Item::getRarity() const {
  // Rarity stays hidden until the item is identified, and 0 or less has no word.
  if (!identified() || rarity <= 0) return {};
  const char* key = rarity == 1   ? "items.rarity.uncommon"
                    : rarity == 2 ? "items.rarity.rare"
                    : rarity == 3 ? "items.rarity.oneOfAKind"
                    : rarity == 4 ? "items.rarity.artifact"
                                  : "items.rarity.godly";
  // The blanks on both sides are part of the result, so callers that compare or inspect the word
  // trim it first, as the introduction in describe does.
  return " " + text::text(key) + " ";
}

}  // namespace items
