// The collapsing vault: six takes of growing worth, each riskier than the
// last, until it is emptied or caves in on the party.
#include <memory>
#include <string>

#include "actors/actor.h"
#include "actors/player.h"
#include "core/random.h"
#include "dungeon/themed_rooms.h"
#include "items/maker.h"
#include "items/party_items.h"
#include "text/text.h"

namespace dungeon {

namespace {

constexpr int32_t kTakes = 6;

// Counts from one: 1 taken gives the first line. Zero, or a count beyond the list, gives an empty
// string, which describe leaves out.
std::string warning(int32_t taken) {
  if (taken <= 0) return "";
  auto lines = text::textList("dungeon.rooms.vault.warnings");
  return taken <= static_cast<int32_t>(lines.size()) ? lines[static_cast<size_t>(taken - 1)] : "";
}

// Missing flags read as false, so a state without them is open. The state must be a JSON object,
// since value() throws on any other type.
bool closed(const nlohmann::ordered_json& state) {
  return state.value("buried", false) || state.value("emptied", false);
}

void findGold(FeatureGame& game, int32_t floor, int32_t low, int32_t high) {
  int32_t gold = goldFind(floor, low, high);
  if (auto party = game.party()) party->setGold(party->gold() + gold);
  game.playCue("Coins");
  game.speak(text::text("dungeon.rooms.vault.gold", {{"gold", gold}}));
}

void findItem(FeatureGame& game, const items::ItemPtr& item) {
  if (!item) return;
  takeFoundItem(game, item);
  game.speak(text::text("dungeon.rooms.vault.found", {{"item", item->name()}}));
}

// s is the number of takes already made, so 0 is the first take and the default case is the sixth.
// The last number given to foundItem rises from 0 to 2 over takes three, five and six.
void find(FeatureGame& game, int32_t s, int32_t floor) {
  auto party = game.party();
  switch (s) {
    case 0: findGold(game, floor, 10, 25); break;
    case 1: findItem(game, items::maker::randomPotion()); break;
    case 2: findItem(game, foundItem(party.get(), floor, 0)); break;
    case 3: findGold(game, floor, 30, 60); break;
    case 4: findItem(game, foundItem(party.get(), floor, 1)); break;
    default: findItem(game, foundItem(party.get(), floor, 2)); break;
  }
}

void take(FeatureGame& game, const RoomPtr& room) {
  auto& state = featureState(*room);
  // Checked again here because the room's state may have changed between listing the action and
  // running it.
  if (closed(state)) return;
  int32_t s = state.value("taken", 0);
  if (s >= kTakes) return;
  double draw = core::nextRandom();
  // The chance is looked up by takes already made, and the check above keeps the index below
  // kTakes. Drawing before the find means a cave-in yields nothing for that take.
  if (draw < kCollapsingVault.caveIn[static_cast<size_t>(s)]) {
    state["buried"] = true;
    game.playCue("RockDrop");
    game.playCue("debris");
    game.speak(text::text("dungeon.rooms.vault.caveIn"));
    if (auto party = game.party())
      for (const auto& hero : party->hero) {
        if (!hero || hero->dead) continue;
        // Drawn inside the loop, so each living hero gets an amount of their own.
        double amount = core::randomFloat(kCollapsingVault.hurt[0], kCollapsingVault.hurt[1]);
        hurtToward(*hero, amount, kCollapsingVault.worstHurt);
      }
    // Leaves taken as it was; buried alone closes the room from now on.
    return;
  }
  find(game, s, game.floorIndex());
  // Written only once the find is done. The sixth take has s = 5, stores 6 and marks the room
  // emptied instead of speaking another warning.
  state["taken"] = s + 1;
  if (s + 1 >= kTakes) {
    state["emptied"] = true;
    game.speak(text::text("dungeon.rooms.vault.allTaken"));
  } else {
    game.speak(warning(s + 1));
  }
}

}  // namespace

ThemedEntry collapsingVaultEntry() {
  // Always accepts the room and prepares nothing, because the state readers supply defaults for
  // absent keys.
  return {kCollapsingVaultId, [](const RoomPopulation&, FeatureGame&, Dungeon&, const RoomPtr&) { return true; }};
}

RoomFeature collapsingVaultFeature() {
  RoomFeature f;
  f.id = kCollapsingVaultId;
  f.name = "dungeon.rooms.vault.name";
  f.describe = [](FeatureGame&, const RoomPtr& room) -> std::string {
    const auto& state = featureState(*room);
    if (state.value("buried", false)) return text::text("dungeon.rooms.vault.buried");
    if (state.value("emptied", false)) return text::text("dungeon.rooms.vault.emptied");
    std::string line = text::text("dungeon.rooms.vault.describe");
    std::string warned = warning(state.value("taken", 0));
    return warned.empty() ? line : line + " " + warned;
  };
  f.actions = [](FeatureGame& game, const RoomPtr& room) {
    std::vector<FeatureAction> out;
    const auto& state = featureState(*room);
    if (closed(state)) return out;
    const char* key = state.value("taken", 0) == 0 ? "dungeon.rooms.vault.take" : "dungeon.rooms.vault.takeMore";
    // The action keeps a plain pointer to the game, so the game must outlive it; the room pointer
    // is captured by copy.
    FeatureGame* g = &game;
    out.push_back({text::text(key), [g, room] { return runAtOnce([g, room] { take(*g, room); }); }});
    return out;
  };
  f.sound = [](const RoomPtr& room) -> std::optional<FeatureSound> {
    // A buried or emptied vault falls silent.
    if (closed(featureState(*room))) return std::nullopt;
    return FeatureSound{"debris", 10, 6, 0.45};
  };
  return f;
}

}  // namespace dungeon
