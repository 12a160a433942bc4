// Room features and the three themed rooms: the registry, the roll once per
// floor, the vault's takes and cave-in, the gap's small heroes and lone
// fight, the wounded foe spared or finished, and the shared steps.
#include <gtest/gtest.h>

#include <set>
#include <stdexcept>

#include "actors/part.h"
#include "actors/race.h"
#include "combat/encounter.h"
#include "core/random.h"
#include "dungeon/themed_rooms.h"
#include "support/fixed_draws.h"
#include "text/text.h"
#include "world_fixture.h"

namespace {

using dungeon::featureState;

// The given draws first, then a seeded source: for a take whose risk is
// decided by its first draw while its finds draw on.
class FirstDraws {
 public:
  // The generator in place is remembered while the members are set up, before the body installs
  // the new one, so the destructor has something to put back.
  FirstDraws(std::vector<double> first, double seed)
      : first_(std::move(first)), rest_(core::mulberry32(seed)), previous_(core::detail::installedGenerator()) {
    // With first_ holding {0.99}, the first draw is 0.99 and the following ones come from rest_.
    // The seeded source is not advanced while the given draws last.
    generator_ = [this] { return next_ < first_.size() ? first_[next_++] : rest_(); };
    core::detail::installGenerator(&generator_);
  }
  // Objects of this class must end in the reverse order of their creation, or an older generator
  // would be put back over a newer one. Block scope sees to that.
  ~FirstDraws() { core::detail::installGenerator(previous_); }
  // The lambda holds this object's address and the installed pointer leads to its member, so a
  // copy would still draw from the original and restore the generator a second time.
  FirstDraws(const FirstDraws&) = delete;
  FirstDraws& operator=(const FirstDraws&) = delete;

 private:
  std::vector<double> first_;
  size_t next_ = 0;
  core::Generator rest_, generator_;
  core::Generator* previous_;
};

// Rooms are furnished directly here, without the roll, so each themed room can be tested on its
// own. The foes a room is stocked with come from a fake population chosen by the test.
class RoomFeatures : public WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    // Features are looked up by id, so they have to be defined before themed() or featureOf() can
    // find them.
    dungeon::defineThemedRooms();
  }

  std::shared_ptr<dungeon::Room> themed(const char* id) {
    // The floor is kept in the member so that it lives on after the helper returns only the room.
    floor = floorOf(1);
    auto room = floor->rooms.front();
    // The lookup is dereferenced at once, so the id must be one that is already defined.
    dungeon::furnishFeature(*floor, room, *dungeon::featureById(id));
    return room;
  }

  dungeon::RoomPopulation foes(std::vector<std::shared_ptr<actors::Actor>> group) {
    dungeon::RoomPopulation p;
    // The group is captured by value, so the function stays usable after foes() has returned, and
    // it gives the same actors at each call.
    p.encounter = [group](const dungeon::Dungeon&, bool) { return group; };
    return p;
  }

  std::shared_ptr<dungeon::Dungeon> floor;
};

TEST_F(RoomFeatures, TheRegistryRefusesADuplicateAndAnswersForRooms) {
  dungeon::RoomFeature twice;
  twice.id = "narrowGap";
  twice.name = "x";
  try {
    dungeon::defineFeature(twice);
    // Reaching this line means that nothing was thrown, so the test has to fail here by hand.
    FAIL() << "a duplicate was accepted";
  } catch (const std::logic_error& e) {
    EXPECT_STREQ(e.what(), "Room feature \"narrowGap\" is defined twice.");
  }
  // The refused definition must leave no trace: only the vault, the gap and the wounded foe are
  // counted.
  EXPECT_EQ(dungeon::allFeatures().size(), 3u);
  dungeon::Room plain;
  EXPECT_EQ(dungeon::featureOf(plain), nullptr);
  plain.feature = "unknown";
  // An id that is not in the registry reads as a plain room instead of throwing.
  EXPECT_EQ(dungeon::featureOf(plain), nullptr);

  int32_t furnished = 0;
  dungeon::RoomFeature definition;
  definition.id = "own";
  definition.name = "x";
  definition.furnish = [&](dungeon::Dungeon&, const dungeon::RoomPtr&) { ++furnished; };
  auto own = dungeon::defineFeature(definition);
  auto d = floorOf(1);
  auto room = d->rooms.front();
  // Leftover state from another feature is planted here, since furnishing has to start the room
  // from an empty state.
  room->featureState = {{"old", 1}};
  dungeon::furnishFeature(*d, room, *own);
  EXPECT_EQ(room->feature, "own");
  EXPECT_TRUE(room->featureState.empty());
  EXPECT_EQ(furnished, 1);
  room->featureState = nullptr;
  // Reading through featureState turns a null state into an object, so callers can index it by key
  // straight away.
  EXPECT_TRUE(featureState(*room).is_object());
  room->x = 2;
  room->y = 1;
  room->width = 3;
  room->height = 2;
  // The expected point is twice the middle of the room: 2 x 2 + 3 = 7 and 2 x 1 + 2 = 4. Doubling
  // keeps the centre whole when a side is odd, as the width of 3 is here.
  EXPECT_EQ(dungeon::roomCentre(*room), (dungeon::Point{7, 4}));
}

TEST_F(RoomFeatures, AFloorRollsOnceAndNeverOnFloorZeroOrInTheVelmound) {
  dungeon::RoomPopulation none;
  struct Case {
    GameMode mode;
    int32_t floor;
    std::vector<double> draws;
  };
  // No draw at all on floor 0 or in the Velmound; a failed roll draws once.
  for (const Case& c : {Case{GameMode::Campaign, 0, {}}, Case{GameMode::Velmound, 4, {}},
                        Case{GameMode::Campaign, 4, {0.5}}}) {
    game.gameMode = c.mode;
    auto d = floorOf(3, c.floor);
    FixedDraws draws(c.draws);
    EXPECT_EQ(dungeon::rollThemedRoom(none, game, *d), nullptr);
    // The floor is marked as rolled even when it gets no themed room, otherwise asking again would
    // give it another chance.
    EXPECT_TRUE(d->themedRoomRolled);
    // The count of draws matters as much as the result: an extra draw would shift the random
    // numbers of whatever is drawn next.
    EXPECT_EQ(draws.used(), c.draws.size());
    // Rolled already: nothing more is drawn.
    EXPECT_EQ(dungeon::rollThemedRoom(none, game, *d), nullptr);
    EXPECT_EQ(draws.used(), c.draws.size());
  }
}

TEST_F(RoomFeatures, TheSameKindNeverFollowsItself) {
  dungeon::RoomPopulation none;
  std::set<std::string> seen;
  for (int32_t seed = 1; seed <= 40; ++seed) {
    auto d = floorOf(3, 1);
    // The name is copied before the roll because a successful roll overwrites it.
    std::string before = game.player->lastThemedRoom;
    auto room = core::withSeed(seed, [&] { return dungeon::rollThemedRoom(none, game, *d); });
    // A roll that places nothing has no kind to compare, and the next round reads the player's
    // last kind afresh.
    if (!room) continue;
    EXPECT_NE(room->feature, before);
    EXPECT_EQ(game.player->lastThemedRoom, room->feature);
    seen.insert(room->feature);
  }
  // Floor 1 of the campaign has no wounded foe yet.
  EXPECT_EQ(seen, (std::set<std::string>{"collapsingVault", "narrowGap"}));
}

TEST_F(RoomFeatures, AFailedStockingLeavesThePlainRoom) {
  auto d = floorOf(1, 4);
  dungeon::RoomPopulation empty = foes({});
  EXPECT_EQ(dungeon::placeWoundedFoe(empty, game, *d), nullptr);
  EXPECT_TRUE(d->rooms.front()->feature.empty());
  EXPECT_TRUE(d->rooms.front()->featureState.empty());
  // A room that could not be stocked does not count as the last kind, so it does not bar that kind
  // from the next floor.
  EXPECT_TRUE(game.player->lastThemedRoom.empty());
}

TEST_F(RoomFeatures, TheVaultWarnsInOrderAndEmptiesOnTheSixthTake) {
  auto room = themed("collapsingVault");
  auto feature = dungeon::featureOf(*room);
  auto warnings = text::textList("dungeon.rooms.vault.warnings");
  // There are five warnings for six takes, because the last take ends with its own line that all
  // is taken.
  ASSERT_EQ(warnings.size(), 5u);
  EXPECT_EQ(feature->describe(game, room), text::text("dungeon.rooms.vault.describe"));
  EXPECT_EQ(feature->actions(game, room).front().label, text::text("dungeon.rooms.vault.take"));
  for (int32_t take = 0; take < 6; ++take) {
    // The actions are fetched anew in each round, since the state left by the last take decides
    // whether there is one and how it is labelled.
    auto actions = feature->actions(game, room);
    ASSERT_EQ(actions.size(), 1u) << take;
    // The first take is safe whatever the draw; the others hold above their chance.
    {
      // The first take gets the lowest draw there is and must still hold. The later ones get 0.99,
      // and the seeded source behind it pays for the finds.
      FirstDraws holds({take == 0 ? 0.0 : 0.99}, take + 1);
      run(actions.front());
    }
    EXPECT_EQ(featureState(*room)["taken"], take + 1);
    if (take < 5) {
      EXPECT_EQ(game.lines.back(), warnings[static_cast<size_t>(take)]);
      // Only the latest warning is added to the description; the earlier ones do not pile up.
      EXPECT_EQ(feature->describe(game, room), text::text("dungeon.rooms.vault.describe") + " " + warnings[take]);
      EXPECT_EQ(feature->actions(game, room).front().label, text::text("dungeon.rooms.vault.takeMore"));
    }
  }
  EXPECT_EQ(game.lines.back(), text::text("dungeon.rooms.vault.allTaken"));
  EXPECT_TRUE(feature->actions(game, room).empty());
  // An emptied vault falls silent as well, so the sound depends on the room's state and not only
  // on its feature.
  EXPECT_FALSE(feature->sound(room));
  EXPECT_EQ(feature->describe(game, room), text::text("dungeon.rooms.vault.emptied"));
  EXPECT_GT(game.player->gold(), 0);
}

TEST_F(RoomFeatures, ACaveInBuriesTheVaultAndHurtsTowardTheWorst) {
  auto room = themed("collapsingVault");
  // Setting the count to 2 makes the next take the third one without playing the first two.
  featureState(*room)["taken"] = 2;
  auto hero = game.player->hero.front();
  hero->hp = hero->maxHP;
  auto action = dungeon::featureOf(*room)->actions(game, room).front();
  {
    // Below the third take's chance of 0.35, then the hurt of 0.4.
    FixedDraws draws({0.3, 0.9999});
    // The first draw of 0.3 is under 0.35, so the roof falls. The second, close to 1, goes to the
    // hurt, which ends at 0.4.
    run(action);
  }
  EXPECT_TRUE(featureState(*room)["buried"]);
  EXPECT_EQ(game.cues, (std::vector<std::string>{"RockDrop", "debris"}));
  EXPECT_EQ(game.lines.back(), text::text("dungeon.rooms.vault.caveIn"));
  // healthRatio rises with harm: it is the share of health lost, so a hero at full health who is
  // hurt by 0.4 stands at about 0.4.
  EXPECT_NEAR(hero->healthRatio(), 0.4, 0.02);
  EXPECT_TRUE(dungeon::featureOf(*room)->actions(game, room).empty());
  // Hurting never goes past the cap, and never twice past it.
  dungeon::hurtToward(*hero, 0.8, 0.85);
  // Adding 0.8 to the 0.4 already lost would give 1.2, so the cap of 0.85 decides.
  EXPECT_NEAR(hero->healthRatio(), 0.85, 0.02);
  double hp = hero->hp;
  dungeon::hurtToward(*hero, 0.4, 0.85);
  // The hero is already at the cap, so a further hurt must change nothing at all, which is why hp
  // is compared exactly.
  EXPECT_EQ(hero->hp, hp);
  // The hurt is also limited for each body part, so none of them is brought down to zero.
  for (const auto& part : hero->body) EXPECT_GE(part->hp, 1);
}

TEST_F(RoomFeatures, TheGapTakesOnlySmallHeroesAndAGuardedOneFightsAlone) {
  auto room = themed("narrowGap");
  auto feature = dungeon::featureOf(*room);
  // Humans of size 1: nobody fits, and there is nothing to do.
  EXPECT_TRUE(feature->actions(game, room).empty());
  EXPECT_EQ(feature->describe(game, room),
            text::text("dungeon.rooms.gap.describe") + " " + text::text("dungeon.rooms.gap.nobodyFits"));

  auto small = hero(game.player, MonsterType::Human, 0.7);
  // At 0.5 the helper is smaller than the hero who may go, so size cannot be what keeps it out.
  // Only aiOnly does.
  auto helper = hero(game.player, MonsterType::Human, 0.5);
  helper->aiOnly = true;  // plays for the party but is never sent
  game.player->hero.push_back(small);
  game.player->hero.push_back(helper);
  auto actions = feature->actions(game, room);
  ASSERT_EQ(actions.size(), 1u);
  EXPECT_EQ(actions[0].label, text::text("dungeon.rooms.gap.send", {{"name", small->name()}}));

  auto guard = make(MonsterType::Goblin, false);
  room->guardians = {guard};
  // The guard starts out waiting, so the active encounter checked below must have been set by the
  // action itself.
  room->encounterActive = false;
  run(actions[0]);
  ASSERT_EQ(game.battles.size(), 1u);
  // Only the hero who was sent may fight, and the heroes do not open the battle.
  EXPECT_EQ(game.battles[0].onlyHero, small);
  EXPECT_FALSE(game.battles[0].heroesFirst);
  EXPECT_TRUE(room->encounterActive);
  EXPECT_EQ(room->encounterText, text::text("dungeon.rooms.gap.guarded", {{"name", small->name()}}));

  combat::Encounter battle;
  battle.escapable = true;
  feature->onBattle(game, room, battle);
  // onBattle adjusts the battle after it has been made: a hero alone in the gap cannot flee,
  // although the encounter started out escapable.
  EXPECT_FALSE(battle.escapable);
  // Lost: the guard still lives.
  dungeon::afterFeatureBattle(game, room, battle, false);
  // A lost fight puts the guard back to waiting instead of leaving the encounter awake.
  EXPECT_FALSE(room->encounterActive);
  EXPECT_EQ(game.lines.back(), text::text("dungeon.rooms.gap.fell", {{"name", small->name()}}));
  // Won: the hero comes back with the loot and the exploit is recorded.
  guard->dead = true;
  // The arguments are the same as for the lost fight. Only the guard's dead flag has changed, so
  // the outcome is read from the room's guardians.
  dungeon::afterFeatureBattle(game, room, battle, false);
  EXPECT_TRUE(featureState(*room)["looted"]);
  EXPECT_EQ(game.player->exploits.back(), text::text("dungeon.rooms.gap.exploit", {{"floor", 4}}));
  EXPECT_TRUE(feature->actions(game, room).empty());
  EXPECT_EQ(feature->describe(game, room), text::text("dungeon.rooms.gap.empty"));
}

TEST_F(RoomFeatures, AWoundedFoeIsSparedIntoThePartyOrFinished) {
  auto foe = make(MonsterType::Goblin, false);
  foe->hp = foe->maxHP;
  auto d = floorOf(1, 3);
  // The foe is passed last because a group's leader comes last. The other goblin is there to show
  // that followers are dropped.
  auto room = dungeon::placeWoundedFoe(foes({make(MonsterType::Goblin, false), foe}), game, *d);
  ASSERT_TRUE(room);
  // The leader, hurt toward 0.9 by 0.7, alone and not waiting to fight.
  EXPECT_EQ(room->guardians, (dungeon::ActorList{foe}));
  EXPECT_FALSE(room->encounterActive);
  // As this ratio counts lost health, the foe has about 0.3 of its health left.
  EXPECT_NEAR(foe->healthRatio(), 0.7, 0.02);
  auto feature = dungeon::featureOf(*room);
  std::string race = foe->race->name;
  EXPECT_EQ(feature->describe(game, room), text::text("dungeon.rooms.woundedFoe.lies", {{"race", race}}));
  EXPECT_TRUE(dungeon::visitFeature(game, room));
  // Only the first visit opens the menu; the second returns false and the count of menus stays at
  // 1.
  EXPECT_FALSE(dungeon::visitFeature(game, room));
  EXPECT_EQ(game.menusOpened, 1);

  // Finished: a battle the heroes open; won, nothing is left to do or say.
  auto actions = feature->actions(game, room);
  ASSERT_EQ(actions.size(), 2u);
  // The order of the actions matters here: index 0 spares the foe and index 1 finishes it.
  run(actions[1]);
  ASSERT_EQ(game.battles.size(), 1u);
  EXPECT_TRUE(game.battles[0].heroesFirst);
  EXPECT_EQ(game.battles[0].onlyHero, nullptr);
  EXPECT_TRUE(room->encounterActive);
  combat::Encounter battle;
  foe->dead = true;
  dungeon::afterFeatureBattle(game, room, battle, false);
  EXPECT_TRUE(feature->actions(game, room).empty());
  // With the foe dead the description is empty, so the room reads as one without anything special
  // in it.
  EXPECT_EQ(feature->describe(game, room), "");

  // Spared: it joins, played by the game, and the exploit counts floors from 1.
  auto other = make(MonsterType::Goblin, false);
  auto second = dungeon::placeWoundedFoe(foes({other}), game, *floorOf(1, 5));
  ASSERT_TRUE(second);
  run(dungeon::featureOf(*second)->actions(game, second)[0]);
  EXPECT_EQ(game.player->hero.back(), other);
  // The spared foe becomes a full member that gains experience and has its own name, yet aiOnly
  // keeps it from being steered or sent into the gap.
  EXPECT_TRUE(other->aiOnly && other->named && other->gainsExperience && other->inUse);
  EXPECT_TRUE(other->isPlayerCharacter());
  EXPECT_TRUE(other->lastName.empty());
  // The foe must leave the guardians when it joins, or it would stand in the room and in the party
  // at once.
  EXPECT_TRUE(second->guardians.empty());
  // The room was made on floor 5, yet the exploit says 4, so the number is not taken from the
  // room's own floor.
  EXPECT_EQ(game.player->exploits.back(),
            text::text("dungeon.rooms.woundedFoe.exploit", {{"race", race}, {"floor", 4}}));
  // The feature was looked up through the first room but describes the second correctly, because
  // the state lives in the room and the definition is shared.
  EXPECT_EQ(feature->describe(game, second), text::text("dungeon.rooms.woundedFoe.gone", {{"race", race}}));
}

TEST_F(RoomFeatures, GoldFoundGrowsWithTheFloor) {
  struct Case {
    int32_t floor;
    double draw;
    int32_t gold;
  };
  // randomInt(10, 26) times 1 + floor / 4, rounded half up.
  for (const Case& c : {Case{0, 0, 10}, Case{0, 0.9999, 25}, Case{4, 0, 20}, Case{2, 0.9999, 38}, Case{1, 0, 13}}) {
    FixedDraws draws({c.draw});
    // goldFind includes its upper bound, so 25 is passed for what randomInt takes as 26. The last
    // two cases test the rounding: 25 x 1.5 = 37.5 gives 38, and 10 x 1.25 = 12.5 gives 13.
    EXPECT_EQ(dungeon::goldFind(c.floor, 10, 25), c.gold) << c.floor;
  }
}

}  // namespace
