#pragma once
// What the player has won for every later run: races, jobs and key cards.
// The list lives in the store under its own key, as {schema, items}; an
// older install kept the bare list of items, which reads the same.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/enums.h"

namespace dungeon {

struct Unlockable {
  static constexpr const char* saveClass = "Unlockable";

  bool unlocked = false;
  std::string name;
  std::string description;
  int32_t id = 0;  // the key item's id
  UnlockType type = UnlockType::None;
  int32_t unlockedObject = 0;  // the job or race number it unlocks

  template <typename Visitor, typename Self>
  static void fields(Visitor& v, Self& self) {
    v("unlocked", self.unlocked);
    v("name", self.name);
    v("description", self.description);
    v("id", self.id);
    v("type", self.type);
    v("unlockedObject", self.unlockedObject);
  }
};

class UnlockedList {
 public:
  static constexpr const char* saveClass = "UnlockedList";
  static constexpr int32_t kSchema = 1;

  // A bare list (the save reader makes these); fromStore reads the store.
  UnlockedList() = default;
  static std::shared_ptr<UnlockedList> fromStore();

  std::vector<std::shared_ptr<Unlockable>> items;
  int32_t schema = kSchema;
  bool loaded = false;

  void add(std::shared_ptr<Unlockable> item);
  void clear() { items.clear(); }
  // False when the store would not take it.
  bool save() const;
  // Empties the list, then takes the stored items, all or none: a stored
  // value that is absent, unreadable or of the wrong shape leaves the list
  // empty and not loaded (and the stored value as it was).
  void load();
  size_t length() const { return items.size(); }
  bool containsJob(JobType job) const;
  // The species by its own race number (not its monster type).
  bool containsRace(int32_t raceId) const;
  bool isUnlocked(int32_t id) const;

  template <typename Visitor, typename Self>
  static void fields(Visitor& v, Self& self) {
    v("items", self.items);
    v("schema", self.schema);
    v("loaded", self.loaded);
  }
};

}  // namespace dungeon
