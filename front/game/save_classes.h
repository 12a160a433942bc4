#pragma once
// Registering every saved class, and the ability and condition classes
// made by name, both from the one list in saved_class_list.h.
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "saves/register_save_class.h"
#include "saves/save_registry.h"

namespace magic {
class AbilityMold;
class ConditionMold;
}  // namespace magic

namespace game {

// Registers T under its saveClass name. The same class twice is
// registered once; another class under a name already taken stops the
// start-up, since a save names its objects' classes by these names.
template <typename T, typename... Bases>
void registerUniqueSaveClass() {
  if (const saves::SaveClassEntry* taken = saves::saveClassNamed(T::saveClass)) {
    if (taken->type == typeid(T)) return;
    throw std::logic_error(std::string("Two different classes are exported as \"") + T::saveClass +
                           "\"; save-game names must be unique.");
  }
  saves::registerSaveClass<T, Bases...>();
}

// Every saved class, in module order.
void registerSaveClasses();

// A new ability or condition of the named class; throws "Unknown ability
// class <name>" or "Unknown condition class <name>". The ability classes
// are the spells ("Magic...") and abilities ("Ability...") among the saved
// classes, the condition classes those named "Condition...".
std::shared_ptr<magic::AbilityMold> newAbilityOfClass(std::string_view name);
std::shared_ptr<magic::ConditionMold> newConditionOfClass(std::string_view name);
std::vector<std::string> abilityClassNames();
std::vector<std::string> conditionClassNames();

}  // namespace game
