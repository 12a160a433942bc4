#pragma once
// The themed rooms that may appear on a campaign or labyrinth floor (the
// wounded foe, the collapsing vault, the narrow gap): their tuning, the
// roll that places at most one per floor, and the steps they share.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "dungeon/room_feature.h"
#include "dungeon/world_refs.h"
#include "items/item.h"

namespace dungeon {

// The floor's population as the themed rooms draw foes from it.
struct RoomPopulation {
  // A group for the floor (intelligent foes only when asked); empty: none.
  std::function<ActorList(const Dungeon& floor, bool intelligentOnly)> encounter;
  // A chosen branch's monster level boost; 0 outside a branch.
  int32_t branchLevelBoost = 0;
};

struct ThemedRoomTuning {
  double chance = 0.5;
};
struct WoundedFoeTuning {
  double hurt = 0.7;
  int32_t fromFloor = 2;
  double insteadOfCaptive = 0.35;
  int32_t fromStratum = 1;
};
struct CollapsingVaultTuning {
  std::array<double, 6> caveIn{0, 0.2, 0.35, 0.5, 0.65, 0.8};
  std::array<double, 2> hurt{0.25, 0.4};
  double worstHurt = 0.85;
};
struct NarrowGapTuning {
  double size = 0.75;
  double guardedChance = 0.5;
};

inline constexpr ThemedRoomTuning kThemedRooms{};
inline constexpr WoundedFoeTuning kWoundedFoe{};
inline constexpr CollapsingVaultTuning kCollapsingVault{};
inline constexpr NarrowGapTuning kNarrowGap{};

inline constexpr const char* kWoundedFoeId = "woundedFoe";
inline constexpr const char* kCollapsingVaultId = "collapsingVault";
inline constexpr const char* kNarrowGapId = "narrowGap";

// Defines the three rooms; called once at start.
void defineThemedRooms();
// The three definitions with their stocking (false: the room is not used).
struct ThemedEntry {
  std::string id;
  std::function<bool(const RoomPopulation&, FeatureGame&, Dungeon&, const RoomPtr&)> stock;
};
ThemedEntry woundedFoeEntry();
ThemedEntry collapsingVaultEntry();
ThemedEntry narrowGapEntry();
RoomFeature woundedFoeFeature();
RoomFeature collapsingVaultFeature();
RoomFeature narrowGapFeature();

// Once per floor: the themed room placed, or null.
RoomPtr rollThemedRoom(const RoomPopulation& population, FeatureGame& game, Dungeon& floor);
// The wounded foe placed without the roll, or null.
RoomPtr placeWoundedFoe(const RoomPopulation& population, FeatureGame& game, Dungeon& floor);

// ------------------------------------------------------------ shared steps
// A foe of the population for the floor, up to five tries: the leader or
// a random member; null when every try came back empty.
std::shared_ptr<actors::Actor> foeFromPopulation(const RoomPopulation& population, const Dungeon& floor,
                                                 bool intelligentOnly, bool leader);
// Hurts the actor by amount toward a wound ratio of at most cap.
void hurtToward(actors::Actor& actor, double amount, double cap);
// Gold found on the floor, before rounding low to high times the floor's factor.
int32_t goldFind(int32_t floor, int32_t low, int32_t high);
// A weapon or armour suited to the party, made for the floor, magic with a
// bonus; null when nothing could be made. It is not given yet.
items::ItemPtr foundItem(const actors::Player* party, int32_t floor, int32_t bonus);
// Gives the found item to the party with the item-found sound.
void takeFoundItem(FeatureGame& game, const items::ItemPtr& item);

}  // namespace dungeon
