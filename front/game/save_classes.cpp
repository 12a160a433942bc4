/*
 * Walks the saved-class list with two visitors: one enters the classes in the save registry, the
 * other collects factories for abilities and conditions by name. The factory tables are built on
 * the first lookup, from the list and not from the registry, and are then shared read-only by the
 * makers and the name listings.
 */
#include "game/save_classes.h"

#include <cctype>
#include <functional>
#include <type_traits>

#include "core/ordered_map.h"
#include "game/saved_class_list.h"

namespace game {
namespace {

struct Registering {
  template <typename T, typename... Bases>
  void add() {
    registerUniqueSaveClass<T, Bases...>();
  }
};

// A name of the prefix followed by an upper-case letter ("MagicHeal", and
// the bases "MagicMold" and "AbilityMold" too).
bool namedAs(std::string_view name, std::string_view prefix) {
  // With the prefix "Magic", "MagicHeal" passes (9 characters against 5, then 'H'), while
  // "Magical" fails on its 'a'. The size test comes first so that the index stays in range.
  return name.size() > prefix.size() && name.substr(0, prefix.size()) == prefix &&
         std::isupper(static_cast<unsigned char>(name[prefix.size()]));
}

struct ClassTables {
  core::OrderedMap<std::string, std::function<std::shared_ptr<magic::AbilityMold>()>> abilities;
  core::OrderedMap<std::string, std::function<std::shared_ptr<magic::ConditionMold>()>> conditions;

  template <typename T, typename... Bases>
  void add() {
    const std::string_view name = T::saveClass;
    // The test must be made at compile time: for an unrelated T the factory's pointer would not
    // convert and the lambda would not compile.
    if constexpr (std::is_base_of_v<magic::AbilityMold, T>) {
      if (namedAs(name, "Magic") || namedAs(name, "Ability"))
        abilities.set(std::string(name), [] { return std::make_shared<T>(); });
    }
    if constexpr (std::is_base_of_v<magic::ConditionMold, T>) {
      if (namedAs(name, "Condition"))
        conditions.set(std::string(name), [] { return std::make_shared<T>(); });
    }
  }
};

// Made from the list alone, so it holds no state to reset.
const ClassTables& classTables() {
  static const ClassTables tables = [] {
    ClassTables t;
    forEachSavedClass(t);
    return t;
  }();
  return tables;
}

}  // namespace

void registerSaveClasses() {
  // Calling this again is harmless, as a class already registered is skipped; a name clash throws
  // out of here.
  Registering r;
  forEachSavedClass(r);
}

std::shared_ptr<magic::AbilityMold> newAbilityOfClass(std::string_view name) {
  const auto& table = classTables().abilities;
  auto found = table.find(std::string(name));
  if (found == table.end()) throw std::invalid_argument("Unknown ability class " + std::string(name));
  // The stored factory runs on each call, so callers never share an object.
  return found->second();
}

std::shared_ptr<magic::ConditionMold> newConditionOfClass(std::string_view name) {
  const auto& table = classTables().conditions;
  auto found = table.find(std::string(name));
  if (found == table.end()) throw std::invalid_argument("Unknown condition class " + std::string(name));
  return found->second();
}

std::vector<std::string> abilityClassNames() {
  std::vector<std::string> names;
  for (const auto& [name, make] : classTables().abilities) names.push_back(name);
  return names;
}

std::vector<std::string> conditionClassNames() {
  std::vector<std::string> names;
  for (const auto& [name, make] : classTables().conditions) names.push_back(name);
  return names;
}

}  // namespace game
