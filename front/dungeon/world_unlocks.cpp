/*
 * Keeps the unlocks in the store and answers which jobs, races and item ids are among them. One
 * entry goes out through jsonOf and comes in through unlockableOf, which have to agree on the
 * field names. Load takes either a bare array or an object with items, while save writes the
 * object, so a bare list changes shape at its next save. The queries go by an entry being in the
 * list and do not look at its unlocked flag.
 */
#include "dungeon/world_unlocks.h"

#include <utility>

#include "core/enum_names.h"
#include "dungeon/world_record_json.h"
#include "saves/json_store.h"
#include "saves/store_keys.h"

namespace dungeon {
namespace {

using record_json::Json;

std::optional<Unlockable> unlockableOf(const Json& o) {
  if (!o.is_object()) return std::nullopt;
  Unlockable u;
  if (!record_json::readField(o, "unlocked", u.unlocked) || !record_json::readField(o, "name", u.name) ||
      !record_json::readField(o, "description", u.description) || !record_json::readField(o, "id", u.id) ||
      !record_json::readEnumField(o, "type", u.type) ||
      !record_json::readField(o, "unlockedObject", u.unlockedObject))
    return std::nullopt;
  return u;
}

Json jsonOf(const Unlockable& u) {
  Json o = Json::object();
  o["unlocked"] = u.unlocked;
  o["name"] = u.name;
  o["description"] = u.description;
  o["id"] = u.id;
  o["type"] = ::enumNumber(u.type);
  o["unlockedObject"] = u.unlockedObject;
  return o;
}

}  // namespace

std::shared_ptr<UnlockedList> UnlockedList::fromStore() {
  auto list = std::make_shared<UnlockedList>();
  list->load();
  return list;
}

void UnlockedList::add(std::shared_ptr<Unlockable> item) {
  if (item) items.push_back(std::move(item));
}

bool UnlockedList::save() const {
  Json stored = Json::object();
  // Load takes the items without reading this number back, and leaves the schema member as it is.
  stored["schema"] = schema;
  Json list = Json::array();
  for (const auto& item : items)
    if (item) list.push_back(jsonOf(*item));
  stored["items"] = std::move(list);
  return saves::writeJson(saves::kGlobalKey, stored);
}

void UnlockedList::load() {
  items.clear();
  loaded = false;
  std::optional<Json> stored = saves::readJson(saves::kGlobalKey);
  if (!stored) return;
  // Points into stored for either shape, so stored must stay alive and unchanged until the loop is
  // done.
  const Json* list = nullptr;
  if (stored->is_array()) {
    list = &*stored;
  } else if (stored->is_object()) {
    auto it = stored->find("items");
    if (it == stored->end() || !it->is_array()) return;
    list = &*it;
  } else {
    return;
  }
  std::vector<std::shared_ptr<Unlockable>> read;
  for (const Json& entry : *list) {
    std::optional<Unlockable> u = unlockableOf(entry);
    if (!u) return;
    read.push_back(std::make_shared<Unlockable>(std::move(*u)));
  }
  items = std::move(read);
  loaded = true;
}

bool UnlockedList::containsJob(JobType job) const {
  // A job and a race may share a number, so the type is compared too: a race entry with
  // unlockedObject 3 does not answer for job 3.
  for (const auto& item : items)
    if (item && item->type == UnlockType::Job && item->unlockedObject == ::enumNumber(job)) return true;
  return false;
}

bool UnlockedList::containsRace(int32_t raceId) const {
  for (const auto& item : items)
    if (item && item->type == UnlockType::Race && item->unlockedObject == raceId) return true;
  return false;
}

// Matches the entry's own id whatever its type, not the job or race number it unlocks.
bool UnlockedList::isUnlocked(int32_t id) const {
  for (const auto& item : items)
    if (item && item->id == id) return true;
  return false;
}

}  // namespace dungeon
