/*
 * Gives the dungeon code a pair of functions that turn the world record into a save graph and
 * back. Both go field by field, so a new field of WorldData must be added to each by hand.
 */
#include "game/world_serializer.h"

#include <memory>

#include "actors/actor.h"
#include "dungeon/dungeon.h"
#include "dungeon/world_data.h"
#include "saves/save_graph.h"

namespace game {

void installWorldSerializer() {
  dungeon::WorldSerializer serializer;
  serializer.serialize = [](const dungeon::WorldData& world) {
    // The graph writer is given a shared, non-const root, while the caller's world is const, so a
    // fresh record is filled from it.
    dungeon::WorldData copy;
    copy.id = world.id;
    copy.worldActors = world.worldActors;
    copy.worldPopulation = world.worldPopulation;
    copy.dungeon = world.dungeon;
    copy.loaded = world.loaded;
    copy.date = world.date;
    copy.fileLocation = world.fileLocation;
    return saves::writeSaveGraph(std::make_shared<dungeon::WorldData>(std::move(copy)));
  };
  serializer.deserialize = [](const nlohmann::ordered_json& stored, dungeon::WorldData& target) {
    auto read = saves::readSaveGraph<std::shared_ptr<dungeon::WorldData>>(stored);
    // Thrown before any field is assigned, so a file without a world leaves the target as it was.
    if (!read) throw std::runtime_error("The world file holds no world.");
    target.id = read->id;
    target.worldActors = read->worldActors;
    target.worldPopulation = read->worldPopulation;
    target.dungeon = read->dungeon;
    // The loaded flag is written but not taken back here: the target keeps its own.
    target.date = read->date;
    target.fileLocation = read->fileLocation;
  };
  dungeon::setWorldSerializer(std::move(serializer));
}

}  // namespace game
