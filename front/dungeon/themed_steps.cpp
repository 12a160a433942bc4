// The steps the themed rooms share: a foe drawn from the population, a
// wound toward a ratio, gold and gear found on a floor.
#include <algorithm>
#include <cmath>

#include "actors/actor.h"
#include "actors/part.h"
#include "actors/player.h"
#include "core/random.h"
#include "dungeon/dungeon.h"
#include "dungeon/floor_makers.h"
#include "dungeon/themed_rooms.h"
#include "dungeon/tuning.h"
#include "items/magic_items.h"
#include "items/material_registry.h"
#include "items/party_items.h"
#include "items/rounding.h"

namespace dungeon {

std::shared_ptr<actors::Actor> foeFromPopulation(const RoomPopulation& population, const Dungeon& floor,
                                                 bool intelligentOnly, bool leader) {
  // An unset encounter function counts as no foe. Each try calls it afresh, so an empty group
  // costs one of the five tries.
  if (!population.encounter) return nullptr;
  for (int32_t attempt = 0; attempt < 5; ++attempt) {
    ActorList group = population.encounter(floor, intelligentOnly);
    // Null entries go first, so that the emptiness test and both ways of choosing below see real
    // actors only.
    std::erase(group, nullptr);
    if (group.empty()) continue;
    std::shared_ptr<actors::Actor> foe = leader ? group.back() : *core::pick(group);
    if (population.branchLevelBoost > 0) foe->setLevel(population.branchLevelBoost);
    return foe;
  }
  return nullptr;
}

void hurtToward(actors::Actor& actor, double amount, double cap) {
  // The step never carries the ratio past the cap: at ratio 0.5 with cap 0.85, an amount of 0.7
  // becomes 0.35.
  double s = std::min(amount, cap - actor.healthRatio());
  // An actor already hurt to the cap reads a hair below it after rounding;
  // such a step is no hurt.
  constexpr double kNoStep = 1e-9;
  if (s <= kNoStep) return;
  double total = 0;
  for (const auto& part : actor.body) {
    if (!part) continue;
    // The share is taken of the points between full and the threshold: maxHP 40, threshold 0.25
    // and s 0.5 cost 15. A usable part keeps at least 1; a useless one is left alone but still
    // counts in the total.
    if (!part->useless) part->hp = std::max(1.0, part->hp - part->maxHP * (1 - actor.threshold) * s);
    total += part->hp;
  }
  actor.hp = total;
}

int32_t goldFind(int32_t floor, int32_t low, int32_t high) {
  int32_t drawn = core::randomInt(low, high + 1);
  // Dividing by 4.0 keeps the fraction: 10 drawn on floor 2 gives 10 * 1.5 = 15.
  return static_cast<int32_t>(items::roundHalfUp(drawn * (1 + floor / 4.0)));
}

items::ItemPtr foundItem(const actors::Player* party, int32_t floor, int32_t bonus) {
  Heroes heroes = party ? party->hero : Heroes{};
  return items::withMaterialFloor(items::MaterialFloor::at(floor), [&]() -> items::ItemPtr {
    auto item = partySuitedItem(RandomItemType::None, floorItemMakers(floor), heroes);
    if (!item) return nullptr;
    item->floorGenerated = floor;
    // On floor 10 with bonus 2 this is trunc(2.5) + 2 = 4.
    if (bonus > 0) items::makeMagic(*item, static_cast<int32_t>(std::trunc(floor * SET_MAGIC_FLOOR_DIVISOR)) + bonus);
    return item;
  });
}

void takeFoundItem(FeatureGame& game, const items::ItemPtr& item) {
  auto party = game.party();
  if (!item || !party) return;
  items::playerItemAdd(*party, item);
  game.itemFound(*item);
}

}  // namespace dungeon
