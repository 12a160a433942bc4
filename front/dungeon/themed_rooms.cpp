// Placing the themed rooms: one roll per floor, never the same kind twice
// running, in a plain room of the floor.
#include "dungeon/themed_rooms.h"

#include <algorithm>

#include "actors/player.h"
#include "core/random.h"
#include "dungeon/dungeon.h"

namespace dungeon {

namespace {

// Keeps themed rooms away from stairs, shops, secret rooms and occupied rooms, and from rooms that
// already have a feature.
bool plainRoom(const Room& r) {
  return !r.upstair && !r.downstair && !r.secret && !r.isShop && r.guardians.empty() && r.friendlies.empty() &&
         r.feature.empty();
}

RoomPtr place(const ThemedEntry& entry, const RoomPopulation& population, FeatureGame& game, Dungeon& floor) {
  std::vector<RoomPtr> plain;
  for (const auto& r : floor.rooms)
    if (r && plainRoom(*r)) plain.push_back(r);
  auto room = core::pick(plain);
  if (!room) return nullptr;
  auto definition = featureById(entry.id);
  if (!definition) return nullptr;
  furnishFeature(floor, *room, *definition);
  // Stocking comes after furnishing and may refuse. The room then loses its feature and state, so
  // it no longer answers as a themed room.
  if (!entry.stock(population, game, floor, *room)) {
    (*room)->feature.clear();
    (*room)->featureState = nlohmann::ordered_json::object();
    return nullptr;
  }
  // Recorded only on success, so a failed placement does not bar its kind from the next roll.
  if (auto party = game.party()) party->lastThemedRoom = entry.id;
  return *room;
}

}  // namespace

// Must run before a themed room is placed, as place gives up on an unknown id. A second run
// without a registry reset throws.
void defineThemedRooms() {
  defineFeature(woundedFoeFeature());
  defineFeature(collapsingVaultFeature());
  defineFeature(narrowGapFeature());
}

RoomPtr rollThemedRoom(const RoomPopulation& population, FeatureGame& game, Dungeon& floor) {
  if (floor.themedRoomRolled) return nullptr;
  // Set before the other checks, so a floor gets one roll whatever comes of it.
  floor.themedRoomRolled = true;
  GameMode mode = game.mode();
  if (mode == GameMode::Velmound || floor.floor == 0) return nullptr;
  double roll = core::nextRandom();
  if (roll >= kThemedRooms.chance) return nullptr;
  std::vector<ThemedEntry> entries;
  bool campaign = mode == GameMode::Campaign;
  if (campaign && floor.floor >= kWoundedFoe.fromFloor) entries.push_back(woundedFoeEntry());
  if ((campaign || mode == GameMode::Oubliette) && floor.floor >= 1) {
    entries.push_back(collapsingVaultEntry());
    entries.push_back(narrowGapEntry());
  }
  auto party = game.party();
  // Drops the kind placed last. If nothing is left, pick yields nothing and the floor goes
  // without.
  if (party) std::erase_if(entries, [&](const ThemedEntry& e) { return e.id == party->lastThemedRoom; });
  auto entry = core::pick(entries);
  if (!entry) return nullptr;
  return place(*entry, population, game, floor);
}

// Skips the roll, the mode and depth checks and the repeat rule, and leaves themedRoomRolled
// alone, but still records the kind as the last one placed.
RoomPtr placeWoundedFoe(const RoomPopulation& population, FeatureGame& game, Dungeon& floor) {
  return place(woundedFoeEntry(), population, game, floor);
}

}  // namespace dungeon
