#pragma once
// Registering a saved class: everything the graph needs of it comes from
// its one declaration (its saveClass name, its fields visitor, its static
// nonSerialized names and its static packSave and unpackSave hooks, when
// it has them). Bases lists the classes it may be held as besides itself
// (a shared pointer to one of them may point at it).
#include <initializer_list>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "saves/graph_decoder.h"
#include "saves/graph_encoder.h"
#include "saves/graph_prune.h"
#include "saves/save_registry.h"

namespace saves {

// The address of the object itself, seen through any of its classes.
template <typename T>
const void* addressOf(const T& object) {
  if constexpr (std::is_polymorphic_v<T>)
    return dynamic_cast<const void*>(&object);
  else
    return &object;
}

template <typename B>
HeldObject viewAs(const void* pointer) {
  const B* b = static_cast<const B*>(pointer);
  if constexpr (std::is_polymorphic_v<B>) {
    return {saveClassOfType(typeid(*b)), dynamic_cast<const void*>(b)};
  } else {
    return {saveClassOfType(typeid(B)), b};
  }
}

template <typename T, typename... Bases>
void registerSaveClass(std::initializer_list<const char*> furtherNeverSaved = {}) {
  static_assert(SavedClass<T>, "a saved class declares saveClass and fields");
  static_assert((std::is_base_of_v<Bases, T> && ...), "each listed class is a base of the class");
  static_assert(((std::is_polymorphic_v<Bases>) && ...), "a class held through a base needs a polymorphic base");
  SaveClassEntry e;
  e.name = T::saveClass;
  e.type = typeid(T);
  e.key = typeKey<T>();
  if constexpr (requires { T::nonSerialized; })
    for (const auto& n : T::nonSerialized) e.neverSaved.emplace(n);
  for (const char* n : furtherNeverSaved) e.neverSaved.emplace(n);
  e.make = [] { return std::static_pointer_cast<void>(std::make_shared<T>()); };
  e.collect = [](const void* o, FieldCollector& c) { T::fields(c, *static_cast<const T*>(o)); };
  e.read = [](void* o, FieldReader& r) { T::fields(r, *static_cast<T*>(o)); };
  e.prune = [](void* o, GraphPruner& p) { T::fields(p, *static_cast<T*>(o)); };
  if constexpr (requires(const T& t, SaveRecord& r) { T::packSave(t, r); })
    e.packSave = [](const void* o, SaveRecord& r) { T::packSave(*static_cast<const T*>(o), r); };
  if constexpr (requires(T& t, SaveRecord& r) { T::unpackSave(t, r); })
    e.unpackSave = [](void* o, SaveRecord& r) { T::unpackSave(*static_cast<T*>(o), r); };
  e.casts.emplace_back(typeKey<T>(), [](void* o) -> void* { return o; });
  (e.casts.emplace_back(typeKey<Bases>(),
                        [](void* o) -> void* { return static_cast<Bases*>(static_cast<T*>(o)); }),
   ...);
  addSaveClass(std::move(e), {{typeKey<T>(), &viewAs<T>}, {typeKey<Bases>(), &viewAs<Bases>}...});
}

// The names an instance of a registered class would be saved under: its
// declared fields, without its class's never-saved names and its empty
// optionals (the record its packSave hook may change is not included).
template <typename T>
std::vector<std::string> savedFieldNames(const T& object) {
  std::vector<std::string> names;
  const SaveClassEntry* entry = saveClassOfType(typeid(object));
  if (!entry) return names;
  std::vector<RecordSlot> slots;
  FieldCollector collector(*entry, slots);
  entry->collect(addressOf(object), collector);
  for (const RecordSlot& s : slots) names.push_back(s.name);
  return names;
}

}  // namespace saves
