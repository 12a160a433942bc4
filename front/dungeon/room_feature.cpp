/*
 * Keeps the registry of room features and runs the hooks of the feature a room names. A room holds
 * just an id and a JSON state, so a question goes from the room through featureOf to the registry
 * and on to a hook, and ends in an empty answer when a link is missing. A definition must
 * therefore be registered with defineFeature before a room furnished with it can answer. Hooks
 * share what they remember through the room's featureState.
 */
#include "dungeon/room_feature.h"

#include <algorithm>
#include <stdexcept>

#include "actors/actor.h"
#include "core/global_reset.h"
#include "core/ordered_map.h"
#include "text/text.h"

namespace dungeon {

namespace {

core::OrderedMap<std::string, FeaturePtr>& registry() {
  static core::OrderedMap<std::string, FeaturePtr> features;
  return features;
}

// Emptying the registry lets the same ids be defined again without the duplicate throw.
const core::ResetHook kReset([] { registry().clear(); });

}  // namespace

// The work is taken by value, so the coroutine keeps its own copy for as long as the task lives.
core::Task<void> runAtOnce(std::function<void()> work) {
  if (work) work();
  co_return;
}

FeaturePtr defineFeature(RoomFeature definition) {
  if (registry().contains(definition.id))
    throw std::logic_error("Room feature \"" + definition.id + "\" is defined twice.");
  auto feature = std::make_shared<const RoomFeature>(std::move(definition));
  // The id is read from the new object, since the definition has been moved from.
  registry()[feature->id] = feature;
  return feature;
}

FeaturePtr featureById(const std::string& id) {
  auto it = registry().find(id);
  return it == registry().end() ? nullptr : it->second;
}

FeaturePtr featureOf(const Room& room) { return room.feature.empty() ? nullptr : featureById(room.feature); }

std::vector<FeaturePtr> allFeatures() {
  std::vector<FeaturePtr> out;
  for (const auto& [id, f] : registry()) out.push_back(f);
  return out;
}

void furnishFeature(Dungeon& floor, const RoomPtr& room, const RoomFeature& definition) {
  // Id and empty state are set before the hook runs, so the hook can look the feature up and write
  // its state.
  room->feature = definition.id;
  room->featureState = nlohmann::ordered_json::object();
  if (definition.furnish) definition.furnish(floor, room);
}

nlohmann::ordered_json& featureState(Room& room) {
  // A state that is not an object, such as a null, is replaced here, because value() in
  // visitFeature throws on one.
  if (!room.featureState.is_object()) room.featureState = nlohmann::ordered_json::object();
  return room.featureState;
}

// Midway between the first and last tile: x 3 and width 4 span tiles 7 to 13, and 2 * 3 + 4 gives
// 10.
Point roomCentre(const Room& room) { return {2 * room.x + room.width, 2 * room.y + room.height}; }

std::string featureName(const Room& room) {
  auto f = featureOf(room);
  return f ? text::text(f->name) : std::string();
}

std::string describeFeature(FeatureGame& game, const RoomPtr& room) {
  auto f = room ? featureOf(*room) : nullptr;
  return f && f->describe ? f->describe(game, room) : std::string();
}

std::vector<FeatureAction> featureActions(FeatureGame& game, const RoomPtr& room) {
  auto f = room ? featureOf(*room) : nullptr;
  return f && f->actions ? f->actions(game, room) : std::vector<FeatureAction>{};
}

bool visitFeature(FeatureGame& game, const RoomPtr& room) {
  auto f = room ? featureOf(*room) : nullptr;
  if (!f) return false;
  auto& state = featureState(*room);
  if (state.value("visited", false)) return false;
  // Marked before the hook, so a visit made from inside it returns false. A feature without the
  // hook is marked too.
  state["visited"] = true;
  if (f->onFirstEnter) f->onFirstEnter(game, room);
  return true;
}

void featureBattleStarted(FeatureGame& game, const RoomPtr& room, combat::Encounter& battle) {
  auto f = room ? featureOf(*room) : nullptr;
  if (f && f->onBattle) f->onBattle(game, room, battle);
}

void afterFeatureBattle(FeatureGame& game, const RoomPtr& room, combat::Encounter& battle, bool partyFell) {
  auto f = room ? featureOf(*room) : nullptr;
  if (!f || partyFell) return;
  // Null entries and the dead do not count, so an empty guardian list is a victory.
  bool guardianLives = std::any_of(room->guardians.begin(), room->guardians.end(),
                                   [](const auto& a) { return a && !a->dead; });
  if (guardianLives) {
    if (f->onLost) f->onLost(game, room, battle);
  } else if (f->onVictory) {
    f->onVictory(game, room, battle);
  }
}

}  // namespace dungeon
