/*
 * Holds the process-wide tables that lead from a save name, an exact type or a holder's type key
 * to a registered class. The name table owns the entries and the type table points into them, so
 * addSaveClass keeps the two in step. Lookups find nothing until classes are registered, and again
 * after a reset.
 */
#include "saves/save_registry.h"

#include <unordered_map>

#include "core/global_reset.h"
#include "core/ordered_map.h"

namespace saves {
namespace {

struct Registry {
  // Entries keep their addresses for the life of the registry: a name
  // registered again has its entry replaced in place.
  core::OrderedMap<std::string, std::unique_ptr<SaveClassEntry>> byName;
  std::unordered_map<std::type_index, SaveClassEntry*> byType;
  std::unordered_map<const void*, HolderView> holders;
};

Registry& registry() {
  static Registry r;
  return r;
}

// This frees the entries, so entry pointers obtained before a reset must not be used after it.
const core::ResetHook kReset([] { registry() = Registry(); });

}  // namespace

// A base part may lie at a different address than the whole object, so the pointer goes through
// the recorded cast.
void* SaveClassEntry::castTo(void* object, const void* to) const {
  for (const auto& [k, cast] : casts)
    if (k == to) return cast(object);
  return nullptr;
}

bool SaveClassEntry::isA(const void* to) const {
  for (const auto& cast : casts)
    if (cast.first == to) return true;
  return false;
}

void addSaveClass(SaveClassEntry entry, const std::vector<std::pair<const void*, HolderView>>& holders) {
  Registry& r = registry();
  SaveClassEntry* slot;
  if (auto* existing = r.byName.get(entry.name)) {
    slot = existing->get();
    // The replaced entry may have been registered for another type, which would otherwise still
    // lead to the new contents.
    for (auto it = r.byType.begin(); it != r.byType.end();)
      it = it->second == slot ? r.byType.erase(it) : std::next(it);
    *slot = std::move(entry);
  } else {
    auto owned = std::make_unique<SaveClassEntry>(std::move(entry));
    slot = owned.get();
    // The name is read from the slot because entry has already been moved from.
    r.byName.set(slot->name, std::move(owned));
  }
  r.byType[slot->type] = slot;
  for (const auto& [key, view] : holders) r.holders[key] = view;
}

bool isSaveClassRegistered(std::string_view name) { return saveClassNamed(name) != nullptr; }

const SaveClassEntry* saveClassNamed(std::string_view name) {
  auto* e = registry().byName.get(std::string(name));
  return e ? e->get() : nullptr;
}

std::vector<std::string> registeredSaveClasses() {
  std::vector<std::string> names;
  for (const auto& [name, entry] : registry().byName) names.push_back(name);
  return names;
}

const SaveClassEntry* saveClassOfType(const std::type_index& type) {
  auto it = registry().byType.find(type);
  return it == registry().byType.end() ? nullptr : it->second;
}

HeldObject heldObject(const void* holderKey, const void* pointer) {
  auto it = registry().holders.find(holderKey);
  // An unknown holder type gives the pointer back unchanged, with no entry.
  if (it == registry().holders.end()) return {nullptr, pointer};
  return it->second(pointer);
}

}  // namespace saves
