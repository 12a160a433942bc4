/*
 * Loads and saves the world record through an installed serializer, and holds that serializer
 * together with the program-wide actor list in one shared state. Loading fills a separate record
 * and moves its contents over only after the whole read succeeds.
 */
#include "dungeon/world_data.h"

#include <exception>
#include <utility>

#include "actors/actor.h"
#include "core/global_reset.h"
#include "dungeon/dungeon.h"
#include "saves/json_store.h"
#include "saves/store_keys.h"
#include "speech/speech_manager.h"
#include "text/text.h"

namespace dungeon {
namespace {

struct WorldState {
  WorldSerializer serializer;
  std::vector<std::shared_ptr<actors::Actor>> population;
};

WorldState& state() {
  static WorldState s;
  return s;
}

// A reset drops the serializer along with the actors, so it must be installed again before records
// can be read.
const core::ResetHook kReset([] { state() = WorldState{}; });

}  // namespace

std::shared_ptr<WorldPopulation> WorldPopulation::create() {
  // The calendar must move before today is read, or the audit date would be the old one.
  core::Calendar::advanceRandom();
  auto made = std::make_shared<WorldPopulation>();
  made->lastAudit = core::Calendar::today();
  return made;
}

std::vector<std::shared_ptr<actors::Actor>>& WorldPopulation::population() { return state().population; }

void setWorldSerializer(WorldSerializer serializer) { state().serializer = std::move(serializer); }

bool worldSerializerInstalled() {
  return state().serializer.serialize && state().serializer.deserialize;
}

std::shared_ptr<WorldData> WorldData::load(const std::string& key) {
  // The record must already be owned by a shared pointer; otherwise this throws.
  std::shared_ptr<WorldData> self = shared_from_this();
  if (loaded) return self;
  std::optional<nlohmann::ordered_json> stored = saves::readJson(key);
  if (!stored) return self;
  // Read whole into a fresh record first, so that a broken file leaves
  // this one as it was.
  auto fresh = std::make_shared<WorldData>();
  try {
    // Thrown inside the try so that a missing serializer takes the same spoken path as a failed
    // read.
    if (!worldSerializerInstalled()) throw std::runtime_error("no world serializer wired");
    state().serializer.deserialize(*stored, *fresh);
  } catch (const std::exception&) {
    speech::speechManager().speak(text::text("dungeon.loadError"));
    return self;
  }
  // The id is not taken over, and the file location becomes the key just read.
  worldPopulation = std::move(fresh->worldPopulation);
  worldActors = std::move(fresh->worldActors);
  dungeon = std::move(fresh->dungeon);
  date = fresh->date;
  fileLocation = key;
  loaded = true;
  return self;
}

bool WorldData::save(const std::string& key) const {
  nlohmann::ordered_json value;
  if (worldSerializerInstalled()) {
    try {
      value = state().serializer.serialize(*this);
    } catch (const std::exception&) {
      // Returns before the write, so a failed serialization does not replace what is stored.
      return false;
    }
  } else {
    value = nlohmann::ordered_json::object();
    value["unserialized"] = true;
    value["date"] = nullptr;
    if (date) value["date"] = {{"day", date->day}, {"month", date->month}, {"year", date->year}};
  }
  return saves::writeJson(key, value);
}

bool WorldData::previousWorldExists() { return saves::readJson(saves::kWorldKey).has_value(); }

}  // namespace dungeon
