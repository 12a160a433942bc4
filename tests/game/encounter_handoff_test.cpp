// The game's hand-off to battles: a room's guardians in their kinds of
// battle, the branch boss's reflections, the automatic win, and the turn
// after a hero's action.
#include <gtest/gtest.h>

#include "actors/actor.h"
#include "actors/actor_deps.h"
#include "actors/monster_template.h"
#include "actors/part.h"
#include "actors/player.h"
#include "actors/test_flags.h"
#include "combat/encounter.h"
#include "combat/encounter_specific.h"
#include "combat/monster_ai.h"
#include "dungeon/branches.h"
#include "dungeon/quest.h"
#include "dungeon/room.h"
#include "game/encounter_handoff.h"
#include "game_fixture.h"
#include "items/inventory.h"
#include "items/item.h"
#include "menus/menu.h"
#include "support/fixed_draws.h"

namespace {

// Starts battles from rooms through startRoomEncounter and checks what kind of battle results, who
// fights in it and which menu is up. The fixture gives the player three named heroes, guardedRoom
// builds a room with goblins, and start() opens the battle under fixed draws. Tests that open
// several battles close each with markEncounterInactive before the next. Boss battles are not
// passed in: they are reached through the player's current branch. The last tests call nextTurn
// directly to look at the turn after a hero's action.
class HandOffTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    started();
    combat::wireMonsterAI();
    player = actors::newPlayer();
    // The same player goes into the shared list and into the game, so code reading either one sees
    // the same heroes.
    actors::Player::players() = {player};
    game->player = player;
    for (int i = 0; i < 3; ++i) {
      auto hero = actors::newBareActor(*tmpl(MonsterType::Human), true);
      hero->setIsPlayerCharacter(true);
      // Gives HeroA, HeroB and HeroC. The cast is needed because 'A' + i is an int, which cannot
      // be appended to a string with +.
      hero->firstName_ = std::string("Hero") + char('A' + i);
      hero->named = true;
      player->hero.push_back(hero);
    }
  }
  static std::shared_ptr<actors::MonsterTemplate> tmpl(MonsterType t) { return actors::actorDeps().monsterTemplate(t); }
  std::shared_ptr<dungeon::Room> guardedRoom(int guardians = 1) {
    auto room = std::make_shared<dungeon::Room>();
    // Every room built here has the same id, which the quest test relies on.
    room->id = 4;
    for (int i = 0; i < guardians; ++i) room->guardians.push_back(actors::newBareActor(*tmpl(MonsterType::Goblin)));
    return room;
  }
  std::shared_ptr<combat::Encounter> start(const std::shared_ptr<dungeon::Room>& room, bool heroesFirst = false) {
    std::vector<double> draws(200, 0.5);
    // The fixed draws last only until this function returns. They cover the start of the battle,
    // and a test that plays on sets up its own.
    FixedDraws d(draws);
    return game::startRoomEncounter(*game, room, heroesFirst);
  }

  std::shared_ptr<actors::Player> player;
};

TEST_F(HandOffTest, TheRoomDecidesTheKindOfBattle) {
  auto lair = start(guardedRoom(2));
  ASSERT_TRUE(lair);
  EXPECT_EQ(lair->type, EncounterType::Lair);
  EXPECT_EQ(heard(line("explore.lair.encountered", {{"count", 2}})), 1);
  EXPECT_TRUE(game->activeMenu()->placeholder);
  EXPECT_EQ(lair->heroInAction, player->hero.front());
  game->markEncounterInactive();

  // A text without a quest for the room: still a lair, the text spoken.
  auto told = guardedRoom();
  told->encounterText = "Bones rattle in the dark.";
  EXPECT_EQ(start(told)->type, EncounterType::Lair);
  EXPECT_EQ(heard("Bones rattle in the dark."), 1);
  game->markEncounterInactive();

  auto quest = std::make_shared<dungeon::Quest>();
  quest->roomID = told->id;
  quest->floor = player->floor() + 1;  // another floor's room of that id
  player->quests = {quest};
  EXPECT_EQ(start(told)->type, EncounterType::Lair);
  game->markEncounterInactive();
  // The player's list shares this quest, so the change reaches it. Room id and floor now both
  // match, and the lair becomes a quest battle.
  quest->floor = player->floor();
  EXPECT_EQ(start(told)->type, EncounterType::Quest);
  game->markEncounterInactive();

  // This room has the id the quest names as well, yet the friendlies in it make the battle a
  // rescue.
  auto rescue = guardedRoom();
  rescue->encounterExploit = "Freed the captives.";
  rescue->friendlies = {actors::newBareActor(*tmpl(MonsterType::Human), true)};
  auto r = start(rescue);
  EXPECT_EQ(r->type, EncounterType::Rescue);
  EXPECT_FALSE(r->encounterExploit);  // a rescue keeps no exploit of the room
}

TEST_F(HandOffTest, AnEmptyRoomStartsNothingAndTheHeroesMayStrikeFirst) {
  auto empty = guardedRoom(0);
  EXPECT_EQ(start(empty), nullptr);
  EXPECT_FALSE(game->battleActive());

  auto e = start(guardedRoom(2), true);
  // Takes the longest delay among the heroes. Each foe's must be strictly greater, so even the
  // slowest hero comes before the quickest foe.
  int32_t highest = 0;
  for (const auto& c : e->friendlyCombatants) highest = std::max(highest, c->delay);
  for (const auto& c : e->enemyCombatants) EXPECT_GT(c->delay, highest);
}

TEST_F(HandOffTest, AMirrorBossReflectsOnlyAsManyHeroesAsItsLimitAllows) {
  auto room = guardedRoom();
  auto boss = std::make_shared<combat::EncounterSpecific>();
  boss->special = SpecialEncounter::MirrorEncounter;
  // With three heroes and a limit of 2, HeroA and HeroB are reflected and HeroC is not.
  boss->mirrorLimit = 2;
  boss->location = room;
  auto branch = std::make_shared<dungeon::DungeonBranchDescription>();
  branch->bossBattle = boss;
  auto fork = std::make_shared<dungeon::DungeonBranch>();
  fork->chosenBranch = branch;
  // The boss belongs to this battle because its location is the room and the branch's bottom level
  // is the player's floor.
  fork->bottomLevel = player->floor();
  player->currentDungeonBranch = fork;
  auto sword = std::make_shared<items::Item>();
  sword->type = ItemType::Weapon;
  player->hero[0]->inv = std::make_shared<items::Inventory>();
  player->hero[0]->inv->items.push_back(sword);

  auto e = start(room);
  ASSERT_TRUE(e);
  ASSERT_EQ(e->foes.size(), 2u);  // the guardian is not kept
  for (size_t i = 0; i < 2; ++i) {
    const auto& hero = player->hero[i];
    const auto& mirror = e->foes[i];
    EXPECT_TRUE(mirror->isPhantom);
    EXPECT_EQ(mirror->id, hero->id + 1);
    // A hero with a maximum of 20 would face a reflection with 60.
    EXPECT_DOUBLE_EQ(mirror->maxHP, hero->maxHP * 3);
    EXPECT_EQ(mirror->name(), line("explore.lair.reflection", {{"name", hero->name()}}));
    EXPECT_FALSE(mirror->isPlayerCharacter());
  }
  ASSERT_TRUE(e->foes[0]->inv);
  ASSERT_EQ(e->foes[0]->inv->items.size(), 1u);
  // The reflection carries its own copy of the sword, and the phantom mark is set on that copy.
  EXPECT_TRUE(e->foes[0]->inv->items[0]->isPhantom);
  EXPECT_FALSE(sword->isPhantom);  // the hero's own stays real
  game->markEncounterInactive();

  // Once won, the room is a plain lair of what guards it.
  boss->completed = true;
  room->guardians = {actors::newBareActor(*tmpl(MonsterType::Goblin))};
  auto plain = start(room);
  EXPECT_EQ(plain->type, EncounterType::Lair);
  // Compares pointers: the foes are the room's own guardians, not copies of them.
  EXPECT_EQ(plain->foes, room->guardians);
}

TEST_F(HandOffTest, AFinalBattleBossCannotBeFled) {
  auto room = guardedRoom();
  auto boss = std::make_shared<combat::EncounterSpecific>();
  boss->special = SpecialEncounter::FinalBattle;
  boss->location = room;
  auto branch = std::make_shared<dungeon::DungeonBranchDescription>();
  branch->bossBattle = boss;
  auto fork = std::make_shared<dungeon::DungeonBranch>();
  fork->chosenBranch = branch;
  fork->bottomLevel = player->floor();
  player->currentDungeonBranch = fork;
  auto e = start(room);
  EXPECT_EQ(e->type, EncounterType::FinalBattle);
  EXPECT_TRUE(e->noEscape);
}

TEST_F(HandOffTest, TheAutoWinEndsTheBattleAtOnce) {
  // The flag is global and not part of the game, so the test puts it back at its end. The checks
  // in between are EXPECTs, which carry on after a failure and so still reach that line.
  actors::testFlags().autoWin = true;
  auto room = guardedRoom();
  start(room);
  EXPECT_EQ(heard("Auto-win."), 1);
  EXPECT_FALSE(game->battleActive());
  EXPECT_TRUE(room->guardians.front()->dead);
  actors::testFlags().autoWin = false;
}

TEST_F(HandOffTest, TheTurnAfterAHerosActionHoldsTheMenuOrClosesIt) {
  auto room = guardedRoom();
  auto e = start(room);
  ASSERT_TRUE(e);
  FixedDraws d(std::vector<double>(20, 0.5));
  // With the queue empty, no combatant is left waiting to act when the turn is passed on.
  e->battleQueue.clear();
  game->nextTurn(0, true);
  auto held = game->activeMenu();
  EXPECT_TRUE(held->placeholder);
  EXPECT_TRUE(held->waitOne && held->wait && held->changed);
  EXPECT_FALSE(e->heroInAction->ready);

  // The room has a single guardian, so this leaves no living foe.
  room->guardians.front()->dead = true;
  game->nextTurn(0, false);
  // The held menu is closed where it is, not replaced by another.
  EXPECT_EQ(game->activeMenu(), held);
  EXPECT_FALSE(held->active);
}

TEST_F(HandOffTest, AfterAFlightTheRestsTurnsPutNoBattleMenuUp) {
  auto room = guardedRoom();
  auto e = start(room);
  game->markEncounterInactive();  // fled: the foes still live
  auto before = game->activeMenu();
  // This is the second hero, not the front one who starts a battle in action, so an advance here
  // shows that the turn reaches the others too.
  player->hero[1]->abilityPointsMax = 3;  // one point short of full
  player->hero[1]->abilityPoints = 2;
  int32_t turns = player->hero[1]->turnsElapsedSinceLastAbilityPoint;
  game->nextTurn(0, true);
  EXPECT_EQ(game->activeMenu(), before);
  // Outside a battle every hero's turn advances.
  EXPECT_EQ(player->hero[1]->turnsElapsedSinceLastAbilityPoint, turns + 1);
}

}  // namespace
