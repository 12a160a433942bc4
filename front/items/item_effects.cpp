// The conditions an item inflicts on a hit: the words they add to its name,
// the list a blow reads, and the sentence that describes each.
#include <algorithm>

#include "core/enum_names.h"
#include "items/item.h"
#include "items/rounding.h"
#include "magic/condition_mold.h"
#include "text/text.h"

namespace items {

namespace {

bool listed(const std::vector<std::shared_ptr<magic::ConditionMold>>& list, const magic::ConditionMold* c) {
  return std::any_of(list.begin(), list.end(), [&](const auto& e) { return e.get() == c; });
}

bool strikes(ItemType type) {
  return type == ItemType::Weapon || type == ItemType::Ammunition || type == ItemType::ThrowingWeapon;
}

}  // namespace

void Item::calculateEffects() {
  for (const std::string& words : effectAdjectives) {
    std::string added = words + " ";
    size_t at = identifiedName.find(added);
    if (at != std::string::npos) identifiedName.erase(at, added.size());
  }
  effectAdjectives.clear();
  for (const auto& piece : body) {
    if (!piece || !piece->effect) continue;
    const std::string& adjective = piece->effect->weaponAdjective;
    // A condition without a word for weapons (regeneration) leaves the
    // name as it is rather than giving it a leading blank.
    if (!adjective.empty()) {
      identifiedName = text::text("items.name.effect", {{"adjective", adjective}, {"name", identifiedName}});
      effectAdjectives.push_back(adjective);
    }
    // Recomputing must not list an effect twice, nor drop the conditions
    // added on attack that belong to no piece.
    if (!listed(parameters.effects, piece->effect.get())) parameters.effects.push_back(piece->effect);
  }
}

void Item::addConditionOnAttack(const std::shared_ptr<magic::ConditionMold>& condition) {
  if (condition && !listed(parameters.effects, condition.get())) parameters.effects.push_back(condition);
}

std::string Item::effectSentence(const magic::ConditionMold& condition) const {
  WeaponCondition kind = condition.weaponCondition;
  if (strikes(type) &&
      (kind == WeaponCondition::ZombieRot || kind == WeaponCondition::Poison || kind == WeaponCondition::Petrify))
    return text::text("items.describe.onHit." + std::string(enumName(kind).value_or("")),
                      {{"chance", roundHalfUp(condition.procChance * 100)}});
  return text::text("items.describe.augmented", {{"effect", condition.name}});
}

}  // namespace items
