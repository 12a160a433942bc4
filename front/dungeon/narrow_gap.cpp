// The narrow gap: only a small hero fits through, alone, and what waits on
// the far side may have to be fought without the others.
#include <algorithm>
#include <memory>
#include <string>

#include "actors/actor.h"
#include "actors/player.h"
#include "combat/encounter.h"
#include "core/random.h"
#include "dungeon/dungeon.h"
#include "dungeon/themed_rooms.h"
#include "items/party_items.h"
#include "text/text.h"

namespace dungeon {

namespace {

std::vector<std::shared_ptr<actors::Actor>> smallHeroes(FeatureGame& game) {
  std::vector<std::shared_ptr<actors::Actor>> out;
  auto party = game.party();
  if (!party) return out;
  for (const auto& h : party->hero)
    if (h && !h->dead && !h->aiOnly && h->size() <= kNarrowGap.size) out.push_back(h);
  return out;
}

std::shared_ptr<actors::Actor> heroById(FeatureGame& game, int32_t id) {
  auto party = game.party();
  if (!party) return nullptr;
  for (const auto& h : party->hero)
    if (h && h->id == id) return h;
  return nullptr;
}

bool guardianLives(const Room& room) {
  return std::any_of(room.guardians.begin(), room.guardians.end(), [](const auto& a) { return a && !a->dead; });
}

void comeBack(FeatureGame& game, const RoomPtr& room, const std::shared_ptr<actors::Actor>& hero, int32_t bonus) {
  auto& state = featureState(*room);
  state["looted"] = true;
  int32_t floor = game.floorIndex();
  auto party = game.party();
  auto item = foundItem(party.get(), floor, bonus);
  takeFoundItem(game, item);
  int32_t gold = goldFind(floor, 10, 30);
  if (party) party->setGold(party->gold() + gold);
  game.playCue("Coins");
  game.speak(text::text("dungeon.rooms.gap.back", {{"name", hero ? hero->name() : std::string()},
                                                   {"item", item ? item->name() : std::string()},
                                                   {"gold", gold}}));
}

void send(FeatureGame& game, const RoomPtr& room, const std::shared_ptr<actors::Actor>& hero) {
  auto& state = featureState(*room);
  if (state.value("looted", false)) return;
  state["sent"] = hero->id;
  game.speak(text::text("dungeon.rooms.gap.goes", {{"name", hero->name()}}));
  if (guardianLives(*room)) {
    room->encounterActive = true;
    room->encounterText = text::text("dungeon.rooms.gap.guarded", {{"name", hero->name()}});
    game.startRoomBattle(room, false, hero);
    return;
  }
  comeBack(game, room, hero, 0);
}

std::shared_ptr<actors::Actor> sentHero(FeatureGame& game, const RoomPtr& room, combat::Encounter& battle) {
  const auto& state = featureState(*room);
  if (state.contains("sent") && state["sent"].is_number_integer())
    if (auto h = heroById(game, state["sent"].get<int32_t>())) return h;
  return battle.heroes.empty() ? nullptr : battle.heroes.front();
}

}  // namespace

ThemedEntry narrowGapEntry() {
  return {kNarrowGapId, [](const RoomPopulation& population, FeatureGame&, Dungeon& floor, const RoomPtr& room) {
            room->guardians.clear();
            room->encounterActive = false;
            double draw = core::nextRandom();
            if (draw < kNarrowGap.guardedChance)
              if (auto foe = foeFromPopulation(population, floor, false, false)) room->guardians = {foe};
            return true;
          }};
}

RoomFeature narrowGapFeature() {
  RoomFeature f;
  f.id = kNarrowGapId;
  f.name = "dungeon.rooms.gap.name";
  f.describe = [](FeatureGame& game, const RoomPtr& room) -> std::string {
    if (featureState(*room).value("looted", false)) return text::text("dungeon.rooms.gap.empty");
    const char* fits = smallHeroes(game).empty() ? "dungeon.rooms.gap.nobodyFits" : "dungeon.rooms.gap.someoneFits";
    return text::text("dungeon.rooms.gap.describe") + " " + text::text(fits);
  };
  f.actions = [](FeatureGame& game, const RoomPtr& room) {
    std::vector<FeatureAction> out;
    if (featureState(*room).value("looted", false)) return out;
    FeatureGame* g = &game;
    for (const auto& hero : smallHeroes(game))
      out.push_back({text::text("dungeon.rooms.gap.send", {{"name", hero->name()}}),
                     [g, room, hero] { return runAtOnce([g, room, hero] { send(*g, room, hero); }); }});
    return out;
  };
  f.sound = [](const RoomPtr& room) -> std::optional<FeatureSound> {
    if (featureState(*room).value("looted", false)) return std::nullopt;
    return FeatureSound{"wind", 12, 5, 0.35};
  };
  f.onBattle = [](FeatureGame&, const RoomPtr&, combat::Encounter& battle) {
    battle.escapable = false;
    battle.noEscape = true;
  };
  f.onVictory = [](FeatureGame& game, const RoomPtr& room, combat::Encounter& battle) {
    comeBack(game, room, sentHero(game, room, battle), 1);
    if (auto party = game.party())
      party->exploits.push_back(text::text("dungeon.rooms.gap.exploit", {{"floor", game.floorIndex() + 1}}));
  };
  f.onLost = [](FeatureGame& game, const RoomPtr& room, combat::Encounter& battle) {
    room->encounterActive = false;
    auto hero = sentHero(game, room, battle);
    game.speak(text::text("dungeon.rooms.gap.fell", {{"name", hero ? hero->name() : std::string()}}));
  };
  return f;
}

}  // namespace dungeon
