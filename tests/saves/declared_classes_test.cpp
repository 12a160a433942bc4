// Every saved class declared so far goes through the save graph: each can
// be registered (so the graph knows every kind of field it holds), and a
// fresh instance written, read back and written again gives the same text.
// The shape changer waits for a constructor without arguments, which the
// reader makes every instance with.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "actors/actor.h"
#include "actors/actor_fields.h"
#include "actors/event_sound.h"
#include "actors/fortune_teller.h"
#include "actors/history.h"
#include "actors/job.h"
#include "actors/monster_template.h"
#include "actors/part.h"
#include "actors/race.h"
#include "actors/resistances.h"
#include "actors/skill.h"
#include "combat/ai.h"
#include "content/calendar.h"
#include "core/ranges.h"
#include "dungeon/cell.h"
#include "dungeon/dungeon.h"
#include "dungeon/dungeon_cache.h"
#include "dungeon/dungeon_spot.h"
#include "dungeon/path_finder.h"
#include "dungeon/point.h"
#include "dungeon/room.h"
#include "dungeon/walk_map.h"
#include "actors/player.h"
#include "actors/player_fields.h"
#include "items/argument_records.h"
#include "items/body_weapon.h"
#include "items/craft_details.h"
#include "items/craftsman.h"
#include "items/equip_result.h"
#include "items/inventory.h"
#include "items/item.h"
#include "items/item_fields.h"
#include "items/item_orders.h"
#include "items/item_perk.h"
#include "items/piece.h"
#include "items/usage_parameters.h"
#include "items/material.h"
#include "magic/ability_mold.h"
#include "saves/register_save_class.h"
#include "saves/save_graph.h"
#include "actors/actor_fixture.h"
#include "core/random.h"
#include "support/sim_page.h"

namespace {

// Compares text with text instead of field with field, so T needs no equality operator. It proves
// that reading loses nothing the writer puts out; a member the writer does not put out is not
// compared. T must have a constructor without arguments.
template <typename T>
void roundTrips() {
  // Names the class in a failure message, because the checks below sit on the same lines for every
  // T.
  SCOPED_TRACE(T::saveClass);
  auto original = std::make_shared<T>();
  const std::string text = saves::encodeGraph(original).dump();
  auto back = saves::decodeGraph<std::shared_ptr<T>>(nlohmann::ordered_json::parse(text));
  // A fatal failure leaves only this helper, so the caller goes on to the remaining classes.
  ASSERT_TRUE(back);
  EXPECT_EQ(saves::encodeGraph(back).dump(), text);
}

// The fold over the comma operator registers the types from left to right, as they are listed.
template <typename... T>
void registerAll() {
  (saves::registerSaveClass<T>(), ...);
}

// Each test calls this before it encodes anything, so a test can also run alone. A class added
// here also changes the expected count in the first test and needs its own roundTrips line there.
void registerDeclared() {
  registerAll<core::IntRange, core::FloatRange, core::GameDate, items::Material, items::CraftDetails,
              dungeon::Point, dungeon::Cell, dungeon::WalkMap, dungeon::DungeonSpot, dungeon::Room, dungeon::Dungeon,
              dungeon::Node, dungeon::PathFinder, actors::Skill, actors::History, actors::ActorResistances,
              actors::EventSound, actors::EventSounds, actors::JobFortuneTellerCard, actors::MonsterTemplate,
              actors::Race, actors::Part, combat::AI, magic::AbilityMold, actors::Actor>();
  registerAll<items::Item, items::Piece, items::Inventory, items::ItemPerk, items::BodyWeapon,
              items::UsageParameters, items::CraftsmanLite, items::DamageAttributes,
              items::EquipResult, items::WeaponAttributes,
              items::ArmorAttributes, actors::DamageContainer, actors::Player, dungeon::DungeonCache>();
  // Job is registered on its own first, because the next line names it as the second type of the
  // fortune teller's registration.
  saves::registerSaveClass<actors::Job>();
  saves::registerSaveClass<actors::JobFortuneTeller, actors::Job>();
}

class DeclaredClasses : public SimPageTest {};

TEST_F(DeclaredClasses, EachIsRegisteredAndAFreshOneRoundTrips) {
  registerDeclared();
  // The lists hold 25 and 14 classes, and the two job classes make 41. The same number of
  // roundTrips lines follows, one for each registered class.
  EXPECT_EQ(saves::registeredSaveClasses().size(), 41u);
  roundTrips<core::IntRange>();
  roundTrips<core::FloatRange>();
  roundTrips<core::GameDate>();
  roundTrips<items::Material>();
  roundTrips<items::CraftDetails>();
  roundTrips<dungeon::Point>();
  roundTrips<dungeon::Cell>();
  roundTrips<dungeon::WalkMap>();
  roundTrips<dungeon::DungeonSpot>();
  roundTrips<dungeon::Room>();
  roundTrips<dungeon::Dungeon>();
  roundTrips<dungeon::Node>();
  roundTrips<dungeon::PathFinder>();
  roundTrips<actors::Skill>();
  roundTrips<actors::History>();
  roundTrips<actors::ActorResistances>();
  roundTrips<actors::EventSound>();
  roundTrips<actors::EventSounds>();
  roundTrips<actors::JobFortuneTellerCard>();
  roundTrips<actors::MonsterTemplate>();
  roundTrips<actors::Race>();
  roundTrips<actors::Part>();
  roundTrips<combat::AI>();
  roundTrips<magic::AbilityMold>();
  roundTrips<actors::Actor>();
  roundTrips<actors::Job>();
  roundTrips<items::Item>();
  roundTrips<items::Piece>();
  roundTrips<items::Inventory>();
  roundTrips<items::ItemPerk>();
  roundTrips<items::BodyWeapon>();
  roundTrips<items::UsageParameters>();
  roundTrips<items::CraftsmanLite>();
  roundTrips<items::DamageAttributes>();
  roundTrips<items::EquipResult>();
  roundTrips<items::WeaponAttributes>();
  roundTrips<items::ArmorAttributes>();
  roundTrips<actors::DamageContainer>();
  roundTrips<actors::Player>();
  roundTrips<actors::JobFortuneTeller>();
  roundTrips<dungeon::DungeonCache>();
}

class DeclaredActor : public ActorTest {};

TEST_F(DeclaredActor, AGoblinRoundTripsWithItsBodyPointingBack) {
  registerDeclared();
  // The fixed seed gives the same goblin in every run, so a failure can be repeated.
  auto goblin = core::withSeed(5, [] { return actors::newActor(*actors::monsterTemplate(MonsterType::Goblin)); });
  const std::string text = saves::encodeGraph(goblin).dump();
  auto copy = saves::decodeGraph<std::shared_ptr<actors::Actor>>(nlohmann::ordered_json::parse(text));
  // Equal text covers the values. The checks after it look at what text alone shows poorly: which
  // objects the pointers in the copy lead to.
  EXPECT_EQ(saves::encodeGraph(copy).dump(), text);
  ASSERT_EQ(copy->body.size(), goblin->body.size());
  // The next line reads the first part of both bodies. The sizes are already known to be equal, so
  // one check is enough for both.
  ASSERT_FALSE(copy->body.empty());
  // Compares pointers: the copy must own new parts and not share those of the original.
  EXPECT_NE(copy->body[0], goblin->body[0]);
  // A part's parent is a part of the copy's own body.
  for (const auto& part : copy->body) {
    // The parent is a weak pointer, so lock gives null for a part without one, and that part is
    // skipped.
    if (auto parent = part->parent.lock()) {
      // The search goes by pointer, so a parent read back as a second, separate object would fail
      // here even if its values were the same.
      EXPECT_NE(std::find(copy->body.begin(), copy->body.end(), parent), copy->body.end());
    }
  }
  ASSERT_TRUE(copy->race);
  EXPECT_EQ(copy->race->monsterType(), MonsterType::Goblin);
}

// A floor's ground goes through the graph as one inventory per tile that
// holds something; every other tile comes back with an empty one of its
// own, and the cache of items owed to a floor keeps them too.
TEST_F(DeclaredActor, AFloorsGroundAndTheCacheRoundTripWithTheirItems) {
  registerDeclared();
  // A floor made without arguments has empty ground, so the stick added below is the only thing
  // lying on it.
  auto floor = std::make_shared<dungeon::Dungeon>();
  auto stick = std::make_shared<items::Item>();
  stick->setName("stick");
  floor->ground(3, 4)->add(stick);
  floor->ground(3, 4)->add(stick);  // the same item twice stays one item
  auto back = saves::decodeGraph<std::shared_ptr<dungeon::Dungeon>>(
      nlohmann::ordered_json::parse(saves::encodeGraph(floor).dump()));
  ASSERT_TRUE(back);
  const auto& there = back->itemsAt({3, 4});
  // Fatal, because the next lines index both entries.
  ASSERT_EQ(there.size(), 2u);
  // Both entries must be one object. If the graph wrote the item out twice instead of referring
  // back to it, the names would still match but these pointers would differ.
  EXPECT_EQ(there[0], there[1]);
  EXPECT_EQ(there[0]->nameOnly(), "stick");
  size_t emptyTiles = 0;
  for (const auto& tile : back->ground) {
    // A tile that held nothing must still come back with an inventory, not a null pointer, since
    // code such as the next line uses it without asking.
    ASSERT_TRUE(tile);
    if (tile->items.empty()) ++emptyTiles;
  }
  // All tiles but the one at 3, 4 are empty: 399 and that one make 400. The two entries of the
  // stick lie on a single tile, so they take only one from the count.
  EXPECT_EQ(emptyTiles, 399u);

  dungeon::DungeonCache cache;
  // The floor number is used as the index. Adding for floor 30 makes the list reach from 0 to 30,
  // which is why 31 entries are expected below, with the stick in the last.
  cache.add(30, stick);
  // The graph is given a shared pointer, so the local cache is first copied into one. The stick is
  // held by pointer and is not itself copied by that.
  auto copy = saves::decodeGraph<std::shared_ptr<dungeon::DungeonCache>>(
      nlohmann::ordered_json::parse(saves::encodeGraph(std::make_shared<dungeon::DungeonCache>(cache)).dump()));
  ASSERT_EQ(copy->cache.size(), 31u);
  ASSERT_EQ(copy->cache[30].size(), 1u);
  EXPECT_EQ(copy->cache[30][0]->nameOnly(), "stick");
}

}  // namespace
