#pragma once
// The world record: the floors of a campaign and what lives on them, kept
// in the store between runs and carried inside every run save; and the
// world's population, whose program-wide list of actors the record saves.
// Reading and writing the record as a save graph is not the floors' own
// work: the start-up wiring installs a serializer for it.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "content/calendar.h"

namespace actors {
class Actor;
}

namespace dungeon {

class Dungeon;

class WorldPopulation {
 public:
  static constexpr const char* saveClass = "WorldPopulation";

  // A bare record (the save reader makes these); create makes a new one.
  WorldPopulation() = default;
  // Made for a new run: the calendar moves on by its random years first.
  static std::shared_ptr<WorldPopulation> create();

  int32_t id = 0;
  core::GameDate lastAudit;

  // The actors of the world outside the floors, program-wide.
  static std::vector<std::shared_ptr<actors::Actor>>& population();

  template <typename Visitor, typename Self>
  static void fields(Visitor& v, Self& self) {
    v("id", self.id);
    v("lastAudit", self.lastAudit);
  }
};

class WorldData;

// Writes the record as a save graph, and reads one onto a target record;
// either may throw.
struct WorldSerializer {
  std::function<nlohmann::ordered_json(const WorldData&)> serialize;
  std::function<void(const nlohmann::ordered_json&, WorldData&)> deserialize;
};
void setWorldSerializer(WorldSerializer serializer);
bool worldSerializerInstalled();

class WorldData : public std::enable_shared_from_this<WorldData> {
 public:
  static constexpr const char* saveClass = "WorldData";

  int32_t id = 1;
  std::vector<std::shared_ptr<actors::Actor>> worldActors;
  std::shared_ptr<WorldPopulation> worldPopulation;
  std::vector<std::shared_ptr<Dungeon>> dungeon;  // the floors
  bool loaded = false;
  std::optional<core::GameDate> date;
  std::string fileLocation;

  // This record once loaded. Otherwise reads the stored graph into a fresh
  // record through the serializer and takes its contents; absent, loaded
  // stays false; without a serializer or when reading fails, the failure
  // is spoken and nothing is taken.
  std::shared_ptr<WorldData> load(const std::string& key);
  // Through the serializer; without one only the date, marked unserialized.
  bool save(const std::string& key) const;
  // The world file holds a value.
  static bool previousWorldExists();

  template <typename Visitor, typename Self>
  static void fields(Visitor& v, Self& self) {
    v("id", self.id);
    v("worldActors", self.worldActors);
    v("worldPopulation", self.worldPopulation);
    v("dungeon", self.dungeon);
    v("loaded", self.loaded);
    v("date", self.date);
    v("fileLocation", self.fileLocation);
  }
};

}  // namespace dungeon
