// The wounded foe: a hurt foe lies alone in a room, to be taken into the
// party or finished.
#include <memory>
#include <string>

#include "actors/actor.h"
#include "actors/player.h"
#include "actors/race.h"
#include "combat/encounter.h"
#include "content/names.h"
#include "dungeon/dungeon.h"
#include "dungeon/themed_rooms.h"
#include "text/text.h"

namespace dungeon {

namespace {

// Answers the foe as long as its fate is open, and null once it was spared or finished or no
// guardian is left. Both choices and the feature's description, actions, first entry and sound ask
// here, so setting one mark settles the foe for all of them. The is_object test has to come first,
// because value() works only on a JSON object.
std::shared_ptr<actors::Actor> presentFoe(const Room& room) {
  const auto& state = room.featureState;
  if (state.is_object() && (state.value("spared", false) || state.value("finished", false))) return nullptr;
  return room.guardians.empty() ? nullptr : room.guardians.front();
}

std::string raceOf(const actors::Actor& foe) { return foe.race ? foe.race->name : std::string(); }

void spare(FeatureGame& game, const RoomPtr& room) {
  auto foe = presentFoe(*room);
  auto party = game.party();
  if (!foe || !party) return;
  auto& state = featureState(*room);
  // The race is kept in the room's state because describe still names it after the foe has left
  // the guardians.
  std::string race = raceOf(*foe);
  state["spared"] = true;
  state["race"] = race;
  // The local pointer keeps the foe alive between leaving the room here and joining the party's
  // heroes below.
  room->guardians.clear();
  room->encounterActive = false;
  foe->firstName_ = core::NameGenerator::getName();
  foe->lastName.clear();
  foe->named = true;
  foe->setIsPlayerCharacter(true);
  foe->aiOnly = true;
  foe->turned = false;
  foe->controlledBy = party;
  foe->gainsExperience = true;
  foe->inUse = true;
  party->hero.push_back(foe);
  game.speak(text::text("dungeon.rooms.woundedFoe.joins", {{"race", race}, {"name", foe->name()}}));
  // The floor is written as its index plus one, so index 2 reads as floor 3.
  party->exploits.push_back(
      text::text("dungeon.rooms.woundedFoe.exploit", {{"race", race}, {"floor", game.floorIndex() + 1}}));
}

// Starts the battle but does not mark the foe as finished; onVictory does that. After a fight
// without victory the foe can still be found, as long as it stands among the guardians.
void finish(FeatureGame& game, const RoomPtr& room) {
  auto foe = presentFoe(*room);
  if (!foe) return;
  room->encounterActive = true;
  room->encounterText = text::text("dungeon.rooms.woundedFoe.finishing", {{"race", raceOf(*foe)}});
  game.startRoomBattle(room, true, nullptr);
}

}  // namespace

ThemedEntry woundedFoeEntry() {
  return {kWoundedFoeId, [](const RoomPopulation& population, FeatureGame&, Dungeon& floor, const RoomPtr& room) {
            auto foe = foeFromPopulation(population, floor, true, true);
            if (!foe) return false;
            hurtToward(*foe, kWoundedFoe.hurt, 0.9);
            room->guardians = {foe};
            // The foe stands among the guardians, where presentFoe looks, but its battle stays off
            // until finish turns it on.
            room->encounterActive = false;
            return true;
          }};
}

RoomFeature woundedFoeFeature() {
  RoomFeature f;
  f.id = kWoundedFoeId;
  f.name = "dungeon.rooms.woundedFoe.name";
  f.describe = [](FeatureGame&, const RoomPtr& room) -> std::string {
    // A foe still present is described as lying here and a spared one as gone, by the race spare
    // stored; a finished one leaves no text.
    if (auto foe = presentFoe(*room)) return text::text("dungeon.rooms.woundedFoe.lies", {{"race", raceOf(*foe)}});
    const auto& state = featureState(*room);
    if (state.value("spared", false))
      return text::text("dungeon.rooms.woundedFoe.gone", {{"race", state.value("race", std::string())}});
    return "";
  };
  f.actions = [](FeatureGame& game, const RoomPtr& room) {
    std::vector<FeatureAction> out;
    auto foe = presentFoe(*room);
    if (!foe) return out;
    // The actions hold the game by plain pointer, so they must not outlive it, while the room is
    // held by a copied RoomPtr. Spare and finish look for the foe again when they run, so a choice
    // taken after the foe is settled does nothing.
    FeatureGame* g = &game;
    std::string race = raceOf(*foe);
    out.push_back({text::text("dungeon.rooms.woundedFoe.take", {{"race", race}}),
                   [g, room] { return runAtOnce([g, room] { spare(*g, room); }); }});
    out.push_back({text::text("dungeon.rooms.woundedFoe.finish", {{"race", race}}),
                   [g, room] { return runAtOnce([g, room] { finish(*g, room); }); }});
    return out;
  };
  f.onFirstEnter = [](FeatureGame& game, const RoomPtr& room) {
    if (!presentFoe(*room)) return;
    game.speak(text::text("dungeon.rooms.woundedFoe.ask"));
    game.openFeatureMenu(room);
  };
  f.sound = [](const RoomPtr& room) -> std::optional<FeatureSound> {
    auto foe = presentFoe(*room);
    // The cue is dereferenced below, so a foe without one has to return here.
    if (!foe || !foe->sounds.struck.hasCue()) return std::nullopt;
    return FeatureSound{*foe->sounds.struck.peekCue(), 8, 6, 0.5};
  };
  f.onVictory = [](FeatureGame&, const RoomPtr& room, combat::Encounter&) { featureState(*room)["finished"] = true; };
  return f;
}

}  // namespace dungeon
