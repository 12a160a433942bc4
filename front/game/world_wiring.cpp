// Room features, themed rooms and shops as the running game reaches them:
// the feature game the hooks see, the feature menu, room battles with the
// feature's hooks around them, the themed room roll and the shop seams.
#include "game/world_wiring.h"

#include <algorithm>

#include "actors/actor.h"
#include "actors/player.h"
#include "actors/race.h"
#include "audio/sound_engine.h"
#include "audio/soundscape.h"
#include "combat/encounter.h"
#include "combat/encounter_creation.h"
#include "combat/victory_outcomes.h"
#include "dungeon/floors.h"
#include "dungeon/quest.h"
#include "dungeon/room_feature.h"
#include "dungeon/shop.h"
#include "dungeon/themed_rooms.h"
#include "game/exploration.h"
#include "game/encounter_handoff.h"
#include "game/feature_sound.h"
#include "game/game.h"
#include "items/item.h"
#include "speech/speech_manager.h"
#include "text/text.h"

namespace game {

namespace {

// Null without a floor or a player, or when roomAt finds no room at the party's position.
std::shared_ptr<dungeon::Room> roomHere(Game& g) {
  auto floor = partyFloor(g);
  return floor && g.player ? roomAt(*floor, g.player->position) : nullptr;
}

// Runs the feature's chosen entry; the room's soundscape stops after it.
core::Task<void> featureEntry(Game* g, std::function<core::Task<void>()> run) {
  // The sounds stop only once the whole entry has finished, including anything it waited for. If
  // the entry throws, the next line isn't reached.
  co_await run();
  g->stopSounds();
}

// Lets the dungeon's feature code act on the running game without knowing the Game class. It holds
// a plain reference and no state of its own, so it can be made on the stack for one call, but it
// must not outlive the game.
class GameFeatures : public dungeon::FeatureGame {
 public:
  explicit GameFeatures(Game& g) : g_(g) {}
  std::shared_ptr<actors::Player> party() override { return g_.player; }
  GameMode mode() override { return g_.playerMode(); }
  int32_t floorIndex() override { return g_.floorIndex(); }
  void speak(const std::string& line) override {
    if (!line.empty()) speech::speechManager().speak(line);
  }
  void playCue(const std::string& cue) override { audio::soundEngine().play(cue); }
  void itemFound(const items::Item& item) override {
    // An item counts as remains if it has a corpse owner or is a body part; either is enough to
    // choose the other sound.
    bool remains = item.corpseOwner != nullptr || item.type == ItemType::BodyPart;
    audio::soundEngine().play(remains ? "Squish" : "MetalMove");
  }
  // Goes through the game's seam, which wireWorld fills with openFeatureMenu below. The room
  // passed in is ignored: the menu is for the room where the party stands.
  void openFeatureMenu(const std::shared_ptr<dungeon::Room>&) override { g_.featureMenu(); }
  void startRoomBattle(const std::shared_ptr<dungeon::Room>& room, bool heroesFirst,
                       const std::shared_ptr<actors::Actor>& onlyHero) override {
    startBattle(room, heroesFirst, onlyHero);
  }

  void startBattle(const std::shared_ptr<dungeon::Room>& room, bool heroesFirst,
                   const std::shared_ptr<actors::Actor>& onlyHero) {
    // A room's battle waits while another is under way.
    if (!room || g_.battleActive()) return;
    startRoomEncounter(g_, room, heroesFirst, onlyHero);
  }

 private:
  Game& g_;
};

// Answers whether a menu was opened. The checks all come before anything is spoken or changed, so
// a false answer leaves the current menu and its actions alone.
bool openFeatureMenu(Game& g, GameFeatures& features) {
  if (!g.player || g.battleActive()) return false;
  auto room = roomHere(g);
  if (!room) return false;
  auto actions = dungeon::featureActions(features, room);
  if (actions.empty()) return false;
  g.say("explore.feature.menuName", {{"name", dungeon::featureName(*room)}});
  std::vector<menus::MenuItem> rows;
  // Cleared before the rows are built, because a row's id is the size of this list just before its
  // action is added. Three actions give ids 0, 1 and 2, each the index of its own action. Old
  // entries left in place would shift the ids.
  g.explore.menuActions.clear();
  Game* game = &g;
  for (auto& action : actions) {
    menus::MenuItem row;
    row.name = action.label;
    row.id = static_cast<int32_t>(g.explore.menuActions.size());
    rows.push_back(std::move(row));
    // Copied out of the action, since the list of actions is gone by the time a row is chosen. The
    // lambdas below hold it by value for the same reason.
    auto run = action.run;
    g.explore.menuActions.push_back([game, run] { game->startFlow(game->runBlocking([game, run] {
                                        return featureEntry(game, run);
                                      })); });
  }
  auto menu = std::make_shared<menus::Menu>(std::move(rows), MenuType::ContextMenu);
  menu->active = true;
  menu->changed = true;
  menu->returnToPrevious = false;
  menu->canCancel = true;
  g.setActiveMenu(menu);
  return true;
}

std::shared_ptr<dungeon::Shop> shopOf(const dungeon::Room& room) { return room.isShop ? room.shop : nullptr; }

}  // namespace

void wireWorld(Game& g) {
  // The feature game the menus' actions point at lives as long as the
  // seams that hold it.
  auto features = std::make_shared<GameFeatures>(g);
  // The seams share one GameFeatures, and this capture also keeps it alive for the actions stored
  // in the menu, which run after openFeatureMenu has returned.
  g.featureMenu.fill([&g, features] { return openFeatureMenu(g, *features); });
  g.featureDescription.fill([features](std::shared_ptr<dungeon::Room> room) {
    return dungeon::describeFeature(*features, room);
  });
  g.featureOffersActions.fill([features](std::shared_ptr<dungeon::Room> room) {
    return !dungeon::featureActions(*features, room).empty();
  });
  g.firstVisitToFeature.fill([&g, features](std::shared_ptr<dungeon::Room> room) {
    // visitFeature must run first and answer true. The prompt then comes only when the feature has
    // something to do and no menu is open that it would talk over.
    if (!dungeon::visitFeature(*features, room)) return;
    if (!dungeon::featureActions(*features, room).empty() && !g.menuOpen()) g.tutorialPrompt("interact");
  });
  // A won quest battle finds the party's open quest for its room and
  // floor, and marks it done.
  auto questFor = [](const std::shared_ptr<actors::Player>& player, const std::shared_ptr<dungeon::Room>& room,
                     int32_t floor) -> std::shared_ptr<dungeon::Quest> {
    if (!player || !room) return nullptr;
    // The first quest that is not completed and matches both floor and room id wins. For a battle
    // in room 12 of floor 3, a finished quest for that place is passed over and a later open one
    // is taken, while a quest for room 12 of floor 4 doesn't match.
    for (const auto& quest : player->quests)
      if (quest && !quest->completed && quest->floor == floor && quest->roomID == room->id) return quest;
    return nullptr;
  };
  // The hooks are shared by the whole program and not held by this game, so wiring another game
  // replaces them. They use only what they are passed, and carry questFor by value because it is
  // local to this function.
  combat::outcomeHooks().findQuest = [questFor](const std::shared_ptr<actors::Player>& player,
                                                const std::shared_ptr<dungeon::Room>& room,
                                                int32_t floor) -> std::optional<combat::QuestReward> {
    auto quest = questFor(player, room, floor);
    if (!quest) return std::nullopt;
    return combat::QuestReward{double(quest->difficulty), quest->itemReward, quest->goldReward};
  };
  combat::outcomeHooks().completeQuest = [questFor](const std::shared_ptr<actors::Player>& player,
                                                    const std::shared_ptr<dungeon::Room>& room, int32_t floor) {
    if (auto quest = questFor(player, room, floor)) {
      // Once this is set, findQuest no longer finds the quest, so the reward has to be read before
      // the quest is completed.
      quest->completed = true;
      quest->active = false;
    }
  };
  // The soundscape hears a room's feature through the one sound hook.
  setFeatureSoundHook([](const dungeon::Room& room) -> std::optional<audio::SoundRecord> {
    dungeon::FeaturePtr feature = dungeon::featureOf(room);
    if (!feature || !feature->sound) return std::nullopt;
    // The hook is asked and answered at once: the room is only viewed.
    dungeon::RoomPtr view(dungeon::RoomPtr{}, const_cast<dungeon::Room*>(&room));
    // The view is a non-null pointer that owns nothing, made by aliasing an empty shared_ptr. A
    // feature's sound function must not store it, since it wouldn't keep the room alive, nor
    // change the room, whose const was cast away.
    std::optional<dungeon::FeatureSound> sound = feature->sound(view);
    if (!sound || sound->cue.empty()) return std::nullopt;
    std::optional<double> every;
    // An interval of zero or less is passed on as no interval: 0 leaves every empty, while 4.5 is
    // handed over as 4.5.
    if (sound->every > 0) every = sound->every;
    return audio::soundRecord(sound->cue, every, sound->range, sound->volume);
  });

  g.shopHere.fill([&g]() -> std::optional<ShopHere> {
    auto room = roomHere(g);
    auto shop = room ? shopOf(*room) : nullptr;
    // No shop at all gives an empty optional; a shop that has sold out still gives its name, with
    // the flag false.
    if (!shop) return std::nullopt;
    return ShopHere{shop->name, !shop->stock.empty()};
  });
  g.shopName.fill([](const dungeon::Room& room) {
    auto shop = shopOf(room);
    return shop ? shop->name : std::string();
  });
  g.shopKeeperRace.fill([](std::shared_ptr<dungeon::Room> room) {
    auto shop = room ? shopOf(*room) : nullptr;
    // Room, shop, keeper and race may each be absent, and any gap gives an empty name.
    return shop && shop->shopKeeper && shop->shopKeeper->race ? shop->shopKeeper->race->name : std::string();
  });
  // The amount is the party's own gold, whichever room is asked about, and 0 without a player.
  g.shopGold.fill([&g](std::shared_ptr<dungeon::Room>) { return g.player ? g.player->gold() : 0; });
  g.currentShopName.fill([&g] {
    auto room = roomHere(g);
    auto shop = room ? shopOf(*room) : nullptr;
    return shop ? shop->name : std::string();
  });
}

void rollFloorThemedRoom(Game& g, int32_t floorIndex) {
  auto floor = dungeon::dungeonFloor(floorIndex);
  if (!floor || !g.player) return;
  // The features and the population are locals passed by reference, so the roll must be done with
  // both when it returns.
  GameFeatures features(g);
  dungeon::RoomPopulation population;
  Game* game = &g;
  population.encounter = [game](const dungeon::Dungeon&, bool) -> dungeon::ActorList {
    auto& hooks = combat::encounterHooks();
    // Without a player, or with the hook not wired, the roll gets an empty list of foes and the
    // hook isn't called.
    if (!game->player || !hooks.populationEncounter.wired()) return {};
    return hooks.populationEncounter(game->player);
  };
  dungeon::rollThemedRoom(population, features, *floor);
}

// Returns a copy of the list, but its pointers lead to the party's own quests, so a change to a
// quest made through it is seen by the party.
std::vector<std::shared_ptr<dungeon::Quest>> partyQuests(const Game& g) {
  return g.player ? g.player->quests : std::vector<std::shared_ptr<dungeon::Quest>>{};
}

void roomBattleStarted(Game& g, const std::shared_ptr<dungeon::Room>& room, combat::Encounter& battle) {
  GameFeatures features(g);
  dungeon::featureBattleStarted(features, room, battle);
}

void afterRoomBattle(Game& g, const std::shared_ptr<dungeon::Room>& room, combat::Encounter& battle) {
  if (!room) return;
  GameFeatures features(g);
  bool guardiansFought = false;
  // Foes and guardians are matched by identity, not by kind. With guardians A and B and foes C and
  // B the feature's battle counts as fought; with C alone, even if it is the same sort of monster,
  // the feature hears nothing of the battle.
  for (const auto& foe : battle.foes)
    for (const auto& guardian : room->guardians)
      if (foe && foe == guardian) guardiansFought = true;
  if (!guardiansFought) return;
  // The feature is told of a lost battle as well as a won one, and this flag is how it tells them
  // apart. Without a player it is false.
  bool partyFell = g.player && g.player->allHeroesDefeated();
  dungeon::afterFeatureBattle(features, room, battle, partyFell);
}

}  // namespace game
