#pragma once
// The save-class registry: each registered class by its save name, with
// what the graph needs to write and read an instance without knowing its
// type at the place that holds it (the holder may see only a base class,
// or a class declared but not defined there). Classes are looked up by the
// exact type of the object; an unregistered subclass of a registered class
// is unregistered. Registration is explicit: nothing registers itself while
// the program starts (see register_save_class.h).
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_set>
#include <utility>
#include <vector>

namespace saves {

class GraphEncoder;
class GraphDecoder;
class SaveRecord;
class FieldReader;
class FieldCollector;
class GraphPruner;

// One key per type, taken without the type being complete.
template <typename T>
const void* typeKey() {
  static const char key = 0;
  return &key;
}

struct SaveClassEntry {
  std::string name;
  std::type_index type = typeid(void);
  const void* key = nullptr;  // typeKey of the class itself
  std::unordered_set<std::string> neverSaved;
  std::shared_ptr<void> (*make)() = nullptr;
  void (*collect)(const void* object, FieldCollector& collector) = nullptr;
  void (*read)(void* object, FieldReader& reader) = nullptr;
  void (*prune)(void* object, GraphPruner& pruner) = nullptr;
  void (*packSave)(const void* object, SaveRecord& record) = nullptr;
  void (*unpackSave)(void* object, SaveRecord& record) = nullptr;
  // The pointer to each type the class may be held as (itself and the
  // bases it was registered with), from a pointer to the class.
  std::vector<std::pair<const void*, void* (*)(void*)>> casts;

  // Nothing when the class cannot be held as the type of that key.
  void* castTo(void* object, const void* key) const;
  bool isA(const void* key) const;
};

// What a pointer of one static type points at: the entry of the object's
// exact class (nothing when unregistered) and the object's own address.
struct HeldObject {
  const SaveClassEntry* entry = nullptr;
  const void* object = nullptr;
};
using HolderView = HeldObject (*)(const void* pointer);

// Adds the entry (replacing one of the same name) and how pointers of each
// type in holders see their objects.
void addSaveClass(SaveClassEntry entry, const std::vector<std::pair<const void*, HolderView>>& holders);

bool isSaveClassRegistered(std::string_view name);
const SaveClassEntry* saveClassNamed(std::string_view name);
const SaveClassEntry* saveClassOfType(const std::type_index& type);
// The names registered, in the order first registered.
std::vector<std::string> registeredSaveClasses();

// The object behind a pointer whose static type has that key.
HeldObject heldObject(const void* holderKey, const void* pointer);

}  // namespace saves
